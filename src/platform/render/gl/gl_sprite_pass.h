#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/gl/gl_objects.h"
#include "platform/render/gl/gl_pass_camera.h"
#include "platform/render/render_frame.h"

namespace engine::gl {

// Soft round sprites, instanced: blob shadows lying flat on the ground and particles facing the
// camera. One draw call for each kind.
class SpritePass {
 public:
  bool Init(std::string* error);
  int DrawShadows(std::span<const BlobShadowDraw> shadows, LayerMask mask,
                  const PassCamera& camera);
  int DrawParticles(std::span<const ParticleDraw> particles, LayerMask mask,
                    const PassCamera& camera);
  // Glows added onto what is behind them, softer at the edge than particles.
  int DrawHalos(std::span<const ParticleDraw> halos, LayerMask mask, const PassCamera& camera);

 private:
  struct Instance {
    glm::vec4 placement;  // centre xyz, radius
    glm::vec4 color;
  };
  enum class Facing { kGround, kCamera };
  enum class Look { kShadow, kParticle, kHalo };

  int Draw(Facing facing, Look look, const PassCamera& camera);
  void GatherSprites(std::span<const ParticleDraw> sprites, LayerMask mask);

  Program program_;
  VertexArray layout_;
  Buffer instanceBuffer_;
  std::size_t instanceCapacity_ = 0;
  std::vector<Instance> instances_;
};

}  // namespace engine::gl
