# Cross-compiles for 64-bit Arm Linux with Debian's cross compilers and the :arm64 libraries
# that scripts/deps --arm64 installs. Programs built here run on this machine under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Debian's multiarch layout: the arm64 libraries live in /usr/lib/aarch64-linux-gnu beside the
# host's, and the headers are shared under /usr/include. Naming the architecture makes every
# find_package and find_library look there and never in the host's library folder.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Test discovery and ctest run the built programs through the emulator; the arm64 loader and C
# library come from the libc6:arm64 package.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
