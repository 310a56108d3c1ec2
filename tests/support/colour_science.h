#pragma once
// How far apart two colours look to a player: relative luminance and contrast ratio as for text
// on screens, and the CIE 1976 colour difference in L*a*b* (about 2 is a just-noticeable step,
// past 25 two colours read as different hues or shades at a glance).

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace test_support {

inline float LinearChannel(float srgb) {
  return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

inline glm::vec3 Linear(glm::vec3 srgb) {
  return {LinearChannel(srgb.r), LinearChannel(srgb.g), LinearChannel(srgb.b)};
}

inline float RelativeLuminance(glm::vec3 srgb) {
  return glm::dot(Linear(srgb), glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

// At least 1: how many times brighter the lighter colour is, with the screen's flare added.
inline float ContrastRatio(glm::vec3 a, glm::vec3 b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline glm::vec3 Lab(glm::vec3 srgb) {
  const glm::vec3 c = Linear(srgb);
  // To XYZ, each axis scaled by the D65 white.
  const glm::vec3 xyz((0.4124f * c.r + 0.3576f * c.g + 0.1805f * c.b) / 0.95047f,
                      0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b,
                      (0.0193f * c.r + 0.1192f * c.g + 0.9505f * c.b) / 1.08883f);
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116 * f(xyz.y) - 16, 500 * (f(xyz.x) - f(xyz.y)), 200 * (f(xyz.y) - f(xyz.z))};
}

inline float ColourDifference(glm::vec3 a, glm::vec3 b) {
  return glm::distance(Lab(a), Lab(b));
}

}  // namespace test_support
