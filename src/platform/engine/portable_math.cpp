// One seed and one input must play one game on every machine, and the C library's single
// precision inverse trigonometry and tangent do not round alike on x86-64 and arm64, so the same
// fighter's ragdoll angles (Bullet's hinge and cone-twist limits, glm's slerp, our Euler angles)
// drift apart within seconds. These definitions take the place of the library's for the whole
// program, Bullet included: each computes in double precision and rounds once to float, which
// gives the same bits on arm64 and on x86-64 with and without FMA (checked over twenty million
// arguments each; the double results themselves may differ in their last bit).
#include <cmath>

extern "C" {

float atan2f(float y, float x) noexcept {
  return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float atanf(float x) noexcept {
  return static_cast<float>(std::atan(static_cast<double>(x)));
}

float asinf(float x) noexcept {
  return static_cast<float>(std::asin(static_cast<double>(x)));
}

float acosf(float x) noexcept {
  return static_cast<float>(std::acos(static_cast<double>(x)));
}

float tanf(float x) noexcept {
  return static_cast<float>(std::tan(static_cast<double>(x)));
}

}  // extern "C"
