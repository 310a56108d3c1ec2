#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/gl_objects.h"
#include "platform/render/ui_draw_list.h"

namespace engine::gl {

// The interface over the scene: every UiQuad is one instance of a signed-distance rounded
// rectangle (fill, outline, drop shadow, fill amount, clip) with an optional texture. Quads are
// drawn in list order; a draw call ends only where two different textures meet.
class UiPass {
 public:
  // Looks up the GL texture of a TextureId; 0 when it names none.
  using TextureLookup = std::function<GLuint(TextureId)>;

  bool Init(std::string* error);
  int Draw(const UiDrawList& list, glm::ivec2 windowSize, const TextureLookup& lookup);

 private:
  struct Instance {
    glm::vec4 rect;
    glm::vec4 color;
    glm::vec4 outlineColor;
    glm::vec4 shadowColor;
    glm::vec4 clip;
    glm::vec4 uv;
    glm::vec4 shape;      // corner radius, outline width, shadow softness, fill amount
    glm::vec4 placement;  // rotation (radians), pivot x, pivot y, fill method
    glm::vec4 extra;      // shadow offset x, y, textured (0 or 1), unused
  };

  static Instance Pack(const UiQuad& quad);
  void PointInstanceAttributes(std::size_t firstInstance) const;

  Program program_;
  VertexArray layout_;
  Buffer instanceBuffer_;
  std::size_t instanceCapacity_ = 0;
  Texture white_;
  std::vector<Instance> instances_;
};

}  // namespace engine::gl
