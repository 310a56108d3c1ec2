#pragma once

#include <cstdint>

namespace engine {

// The meshes every model in the game is built from. Each fills the box [-0.5, 0.5]^3 before a
// renderer's size scales it: a capsule's caps stay round (radius = half of size.x) whatever its
// height.
enum class PrimitiveShape : std::uint8_t { kBox, kSphere, kCapsule, kCylinder, kCone };

inline constexpr int kPrimitiveShapeCount = 5;

}  // namespace engine
