# Libraries from Debian's packages; scripts/deps installs them.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/Bullet.cmake)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS EGL)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
if(RIPOSTE_BENCH)
  find_package(benchmark REQUIRED)
endif()

pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)

set(RIPOSTE_STB_INCLUDE_DIR /usr/include/stb)
set(RIPOSTE_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
