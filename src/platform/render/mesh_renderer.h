#pragma once

#include <glm/vec3.hpp>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/primitive_shape.h"
#include "platform/render/render_component.h"

namespace engine {

// Draws one primitive at its object's transform, `size` world units across before the
// transform's scale. Drawn while enabled and active, by every camera whose mask holds the
// object's layer.
class MeshRenderer : public RenderComponent<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(PrimitiveShape shape, glm::vec3 size, glm::vec4 color)
      : shape(shape), size(size), material{.baseColor = color} {}
  MeshRenderer(const MeshRenderer&) = default;

  PrimitiveShape shape = PrimitiveShape::kBox;
  glm::vec3 size{1, 1, 1};
  Material material;                 // this renderer's own copy
  bool receivesBlobShadows = false;  // floors and platforms that characters' shadows fall on

  // The world box around the drawn shape. Works on a template that was never instantiated too:
  // it is placed where the template's own transform says.
  [[nodiscard]] Bounds bounds() const;
};

}  // namespace engine
