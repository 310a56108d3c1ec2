# Bullet: Debian's libraries, or, when RIPOSTE_BULLET_SOURCE names Debian's source of the same
# version (scripts/deps --arm64 unpacks it), the three libraries the game links built here with
# the project's floating-point settings. Debian builds its arm64 Bullet with GCC's default
# contraction into fused multiply-adds, which rounds differently from the x86-64 build and so
# plays another game; built here it rounds as on x86-64.
set(RIPOSTE_BULLET_SOURCE "" CACHE PATH "Bullet source folder to build instead of the installed libraries")

if(NOT RIPOSTE_BULLET_SOURCE)
  find_package(Bullet REQUIRED)
  return()
endif()

if(NOT EXISTS ${RIPOSTE_BULLET_SOURCE}/src/btBulletDynamicsCommon.h)
  message(FATAL_ERROR "RIPOSTE_BULLET_SOURCE=${RIPOSTE_BULLET_SOURCE} holds no Bullet source; run scripts/deps --arm64")
endif()

set(BULLET_INCLUDE_DIRS ${RIPOSTE_BULLET_SOURCE}/src)
set(BULLET_LIBRARIES)
# Listed users first, as the linker wants them.
foreach(library BulletDynamics BulletCollision LinearMath)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${RIPOSTE_BULLET_SOURCE}/src/${library}/*.cpp)
  add_library(bullet_${library} STATIC ${sources})
  target_include_directories(bullet_${library} SYSTEM PUBLIC ${BULLET_INCLUDE_DIRS})
  # Debian's own build: single precision, no debug checks, its sources' warnings left alone.
  target_compile_definitions(bullet_${library} PRIVATE NDEBUG)
  target_compile_options(bullet_${library} PRIVATE -w)
  list(APPEND BULLET_LIBRARIES bullet_${library})
endforeach()
target_link_libraries(bullet_BulletDynamics PUBLIC bullet_BulletCollision)
target_link_libraries(bullet_BulletCollision PUBLIC bullet_LinearMath)
