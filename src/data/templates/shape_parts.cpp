/*
 * Turns authored part descriptions into scene objects. BuildPivot creates and places an empty
 * child, and BuildShape adds rotation, a renderer and optional glow to such a child. Part only
 * fills in a description, and BoxAround measures a list of them without creating objects.
 */
#include "data/templates/shape_parts.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/render/bounds.h"

namespace game {

engine::PrimitiveShape ToEngineShape(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
      return engine::PrimitiveShape::kBox;
    case PrimitiveShape::Sphere:
      return engine::PrimitiveShape::kSphere;
    case PrimitiveShape::Capsule:
      return engine::PrimitiveShape::kCapsule;
    case PrimitiveShape::Cylinder:
      return engine::PrimitiveShape::kCylinder;
    case PrimitiveShape::Cone:
      return engine::PrimitiveShape::kCone;
  }
  // A value outside the enumerators falls through to here and draws as a box.
  return engine::PrimitiveShape::kBox;
}

engine::Transform& BuildPivot(std::string name, engine::Transform& parent,
                              glm::vec3 localPosition) {
  // The parent's own scene creates the child, so both live in the same scene.
  engine::GameObject& object = parent.gameObject().scene().CreateObject(std::move(name), &parent);
  object.transform().SetLocalPosition(localPosition);
  return object.transform();
}

engine::MeshRenderer& BuildShape(const ShapePart& part, engine::Transform& parent,
                                 std::string name) {
  engine::Transform& placed = BuildPivot(std::move(name), parent, part.Offset);
  placed.SetLocalEulerAngles(part.Rotation);
  // The size goes to the renderer and no scale is set here on the transform, so objects hung under
  // a shape are authored in unscaled units.
  auto& renderer = placed.gameObject().AddComponent<engine::MeshRenderer>(ToEngineShape(part.Shape),
                                                                          part.Size, part.Color);
  // Halo has no effect without a positive Glow. Colour (1, 0.6, 0.2) with Glow 0.5 emits (0.5,
  // 0.3, 0.1).
  if (part.Glow > 0) {
    renderer.material.emissionColor = glm::vec3(part.Color) * part.Glow;
    renderer.material.emissionEnabled = true;
    renderer.material.haloSize = part.Halo;
  }
  return renderer;
}

ShapePart Part(PrimitiveShape shape, glm::vec3 size, glm::vec3 offset, Color color,
               glm::vec3 rotation, float glow) {
  // Halo keeps its default, so a caller that wants one sets it on the result.
  return ShapePart{.Shape = shape,
                   .Size = size,
                   .Offset = offset,
                   .Rotation = rotation,
                   .Color = color,
                   .Glow = glow};
}

PartsBox BoxAround(const std::vector<ShapePart>& parts) {
  // Starts inside out, so that the first part's bounds replace both corners.
  PartsBox box{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (const ShapePart& part : parts) {
    // The rotation applies first, so a part turns about its own centre and then moves to its
    // offset.
    const glm::mat4 placement = glm::translate(glm::mat4(1), part.Offset) *
                                glm::mat4_cast(engine::EulerToQuat(part.Rotation));
    const engine::Bounds bounds = engine::Bounds::OfTransformedBox(placement, part.Size);
    box.min = glm::min(box.min, bounds.min());
    box.max = glm::max(box.max, bounds.max());
  }
  // With no parts the corners would still be inside out, so the box becomes zero at the origin.
  if (parts.empty()) box = {};
  return box;
}

}  // namespace game
