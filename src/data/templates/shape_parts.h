#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "data/template_params.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"

// Models are rigid primitives: each part is an object placed at the part's offset and rotation,
// with a renderer of the part's shape, size and colour, and its own material.
namespace game {

[[nodiscard]] engine::PrimitiveShape ToEngineShape(PrimitiveShape shape);

// The part as a child named `name` of `parent`.
engine::MeshRenderer& BuildShape(const ShapePart& part, engine::Transform& parent,
                                 std::string name);

// A part in one line, for the builders' own geometry.
[[nodiscard]] ShapePart Part(PrimitiveShape shape, glm::vec3 size, glm::vec3 offset, Color color,
                             glm::vec3 rotation = glm::vec3(0), float glow = 0);

// A plain child placed at `localPosition`, for pivots, sockets and markers.
engine::Transform& BuildPivot(std::string name, engine::Transform& parent,
                              glm::vec3 localPosition = glm::vec3(0));

// The box, in `frame`'s coordinates, around every part's bounding box.
struct PartsBox {
  glm::vec3 min{0, 0, 0};
  glm::vec3 max{0, 0, 0};
};
[[nodiscard]] PartsBox BoxAround(const std::vector<ShapePart>& parts);

}  // namespace game
