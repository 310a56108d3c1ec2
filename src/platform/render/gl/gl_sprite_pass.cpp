/*
 * Draws blob shadows, particles and halos as soft discs, using one program and one instance
 * buffer. Each public draw refills the shared instance list with the sprites on the camera's
 * layers, then Draw uploads it and sets the facing, edge softness and blending for that kind. The
 * list holds one kind at a time, so filling and drawing must stay paired. Sprites are drawn in the
 * order given, without sorting.
 */
#include "platform/render/gl/gl_sprite_pass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/gl_scene_glsl.h"

namespace engine::gl {
namespace {

// Vertex ids 0 to 3 give the corners (-1,-1), (1,-1), (-1,1) and (1,1) of a triangle strip. They
// are scaled by the radius in a_placement.w, so a radius of 2 makes a quad 4 units wide, along
// world x and z for the ground or along the camera's axes.
const std::string kVertexShader = kSceneGlslPrelude + R"(
layout(location = 0) in vec4 a_placement;
layout(location = 1) in vec4 a_color;
uniform bool u_groundAligned;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
out vec3 v_worldPosition;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 across = u_groundAligned ? vec3(1.0, 0.0, 0.0) : u_cameraRight;
  vec3 along = u_groundAligned ? vec3(0.0, 0.0, 1.0) : u_cameraUp;
  vec3 world = a_placement.xyz + (across * corner.x + along * corner.y) * a_placement.w;
  v_corner = corner;
  v_color = a_color;
  v_worldPosition = world;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// The falloff reaches 0 at distance 1 from the centre, which cuts the square down to a disc. With
// u_softFrom at 0.35, a pixel at 0.675 is halfway through the fade and keeps half its alpha. Fog
// lowers the alpha instead of tinting, so distant sprites vanish into the picture behind them.
const std::string kFragmentShader = kSceneGlslPrelude + R"(
uniform float u_softFrom;
in vec2 v_corner;
in vec4 v_color;
in vec3 v_worldPosition;
out vec4 o_color;
void main() {
  float falloff = 1.0 - smoothstep(u_softFrom, 1.0, length(v_corner));
  float alpha = v_color.a * falloff * (1.0 - FogAmount(v_worldPosition));
  if (alpha <= 0.002) discard;
  o_color = vec4(v_color.rgb, alpha);
}
)";

// Shadows sit this far above the ground so that they never fight the floor for depth.
constexpr float kShadowLift = 0.015f;

}  // namespace

bool SpritePass::Init(std::string* error) {
  program_ = LinkProgram(kVertexShader.c_str(), kFragmentShader.c_str(), error);
  if (program_.get() == 0) return false;
  layout_ = MakeVertexArray();
  instanceBuffer_ = MakeBuffer();
  // The vertex array records the attribute setup, including the buffer bound at that moment, so
  // both must be bound before FloatAttribute is called. Divisor 1 advances the data once per
  // sprite, not per corner.
  glBindVertexArray(layout_.get());
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
  FloatAttribute(0, 4, sizeof(Instance), offsetof(Instance, placement), 1);
  FloatAttribute(1, 4, sizeof(Instance), offsetof(Instance, color), 1);
  glBindVertexArray(0);
  return true;
}

int SpritePass::DrawShadows(std::span<const BlobShadowDraw> shadows, LayerMask mask,
                            const PassCamera& camera) {
  instances_.clear();
  // Shadows take a little of the ground light's hue instead of pure black.
  const glm::vec3 tint = camera.lighting->ambientGround * 0.25f;
  for (const BlobShadowDraw& shadow : shadows) {
    // A camera skips sprites whose layer bit is missing from its mask.
    if ((mask & LayerBit(shadow.layer)) == 0) continue;
    const glm::vec3 center = shadow.center + glm::vec3(0, kShadowLift, 0);
    instances_.push_back({glm::vec4(center, shadow.radius), glm::vec4(tint, shadow.opacity)});
  }
  return Draw(Facing::kGround, Look::kShadow, camera);
}

void SpritePass::GatherSprites(std::span<const ParticleDraw> sprites, LayerMask mask) {
  instances_.clear();
  for (const ParticleDraw& sprite : sprites) {
    if ((mask & LayerBit(sprite.layer)) == 0) continue;
    // A sprite's size is its full width, while the shader wants a radius: a size of 1 becomes 0.5.
    instances_.push_back({glm::vec4(sprite.position, sprite.size * 0.5f), sprite.color});
  }
}

int SpritePass::DrawParticles(std::span<const ParticleDraw> particles, LayerMask mask,
                              const PassCamera& camera) {
  GatherSprites(particles, mask);
  return Draw(Facing::kCamera, Look::kParticle, camera);
}

int SpritePass::DrawHalos(std::span<const ParticleDraw> halos, LayerMask mask,
                          const PassCamera& camera) {
  GatherSprites(halos, mask);
  return Draw(Facing::kCamera, Look::kHalo, camera);
}

// Draws whatever the caller has just gathered and returns the number of draw calls, 0 when no
// sprite passed the mask.
int SpritePass::Draw(Facing facing, Look look, const PassCamera& camera) {
  if (instances_.empty()) return 0;
  UploadStream(GL_ARRAY_BUFFER, instanceBuffer_.get(), instances_.data(),
               instances_.size() * sizeof(Instance), instanceCapacity_);
  const GLuint program = program_.get();
  // Must come before the uniforms, which go to the program in use.
  glUseProgram(program);
  SetSceneUniforms(program, camera);
  const bool ground = facing == Facing::kGround;
  glUniform1i(glGetUniformLocation(program, "u_groundAligned"), ground ? 1 : 0);
  // Where the edge starts to fade, as a share of the radius: a halo fades from its centre.
  const float softFrom = look == Look::kShadow ? 0.15f : look == Look::kParticle ? 0.35f : 0.0f;
  glUniform1f(glGetUniformLocation(program, "u_softFrom"), softFrom);
  glUniform3fv(glGetUniformLocation(program, "u_cameraRight"), 1, glm::value_ptr(camera.right));
  glUniform3fv(glGetUniformLocation(program, "u_cameraUp"), 1, glm::value_ptr(camera.up));
  // Additive halos only brighten, so their order among themselves does not matter; blended shadows
  // and particles do depend on it.
  if (look == Look::kHalo) {
    BlendAdditive();
  } else {
    BlendStraightAlpha();
  }
  // With depth writes on, the faint edge of one sprite would hide sprites behind it that are drawn
  // later. Writes are turned on again because the next camera's passes expect them.
  glDepthMask(GL_FALSE);
  glBindVertexArray(layout_.get());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace engine::gl
