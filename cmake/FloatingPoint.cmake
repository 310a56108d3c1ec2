# One seed and one input play one game on every processor the game ships on, so every float
# operation rounds as the source says: no contraction of a multiply and an add into one fused
# instruction (GCC fuses by default wherever the processor has one, as every arm64 does, and
# x86-64 with -mfma), and never -ffast-math or its parts, which reorder and drop roundings.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_FLAGS MATCHES "fast-math|-Ofast|associative-math|reciprocal-math")
  message(FATAL_ERROR "CMAKE_CXX_FLAGS (${CMAKE_CXX_FLAGS}) would make the simulation differ between machines")
endif()
