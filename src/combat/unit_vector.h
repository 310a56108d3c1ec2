#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace game {

// v divided by its length, or zero when the length is 0.00001 or less.
[[nodiscard]] inline glm::vec3 Unit(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : glm::vec3(0);
}

}  // namespace game
