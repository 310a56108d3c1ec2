/*
 * Draws the interface as instanced quads, with rounded corners, outlines, shadows, partial fills
 * and clipping worked out in the fragment shader. Draw packs the quads in list order into one
 * buffer, then issues a call for each run of quads that can share a texture. Depth testing is off,
 * so list order alone decides what covers what. The shader outputs colours multiplied by alpha,
 * which the blend mode has to match.
 */
#include "platform/render/gl/gl_ui_pass.h"

#include <glm/trigonometric.hpp>

namespace engine::gl {
namespace {

// The quad grows to make room for its shadow: softness 8 with offset (3,-4) gives a reach of 12,
// plus 1 pixel for smoothing, so 13 on each side. It then turns about the pivot, while v_local
// stays unrotated so that the fragment shader can work in the quad's own axes. Positions are
// window pixels from the lower left: x = 320 in a window 1280 wide becomes -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 a_rect;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_outlineColor;
layout(location = 3) in vec4 a_shadowColor;
layout(location = 4) in vec4 a_clip;
layout(location = 5) in vec4 a_uv;
layout(location = 6) in vec4 a_shape;
layout(location = 7) in vec4 a_placement;
layout(location = 8) in vec4 a_extra;
uniform vec2 u_windowSize;
out vec2 v_local;
flat out vec2 v_halfSize;
flat out vec4 v_color;
flat out vec4 v_outlineColor;
flat out vec4 v_shadowColor;
flat out vec4 v_clip;
flat out vec4 v_uv;
flat out vec4 v_shape;
flat out vec4 v_extra;
flat out float v_fillMethod;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec2 halfSize = a_rect.zw * 0.5;
  vec2 shadowOffset = a_extra.xy;
  // Grow the quad to hold the shadow and a pixel of antialiasing.
  float reach = a_shadowColor.a > 0.0
      ? a_shape.z + max(abs(shadowOffset.x), abs(shadowOffset.y)) : 0.0;
  vec2 local = corner * (halfSize + reach + 1.0);
  vec2 pixel = a_rect.xy + halfSize + local;
  float angle = a_placement.x;
  vec2 fromPivot = pixel - a_placement.yz;
  pixel = a_placement.yz + vec2(cos(angle) * fromPivot.x - sin(angle) * fromPivot.y,
                                sin(angle) * fromPivot.x + cos(angle) * fromPivot.y);
  v_local = local;
  v_halfSize = halfSize;
  v_color = a_color;
  v_outlineColor = a_outlineColor;
  v_shadowColor = a_shadowColor;
  v_clip = a_clip;
  v_uv = a_uv;
  v_shape = a_shape;
  v_extra = a_extra;
  v_fillMethod = a_placement.w;
  gl_Position = vec4(pixel / u_windowSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage comes from the distance to the edge: 0.5 on it, 1 from half a pixel inside. The corner
// radius is capped at half the shorter side. Fill method 0 fills from the left, 1 from the bottom
// and higher ones clockwise from the top; at amount 0.25, a quad 100 wide keeps its left 25
// pixels. The clip rectangle is tested in window pixels, so it does not turn with the quad. The
// shadow is added only where the body leaves alpha free, which puts it underneath.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
in vec2 v_local;
flat in vec2 v_halfSize;
flat in vec4 v_color;
flat in vec4 v_outlineColor;
flat in vec4 v_shadowColor;
flat in vec4 v_clip;
flat in vec4 v_uv;
flat in vec4 v_shape;
flat in vec4 v_extra;
flat in float v_fillMethod;
out vec4 o_color;

// Signed distance in pixels to a rounded box centred at the origin: negative inside.
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// 1 where the image's fill amount keeps the pixel, 0 where it hides it.
float FillMask(vec2 local, vec2 halfSize, float amount) {
  if (amount >= 1.0) return 1.0;
  if (v_fillMethod < 0.5) return clamp(amount * 2.0 * halfSize.x - (local.x + halfSize.x) + 0.5, 0.0, 1.0);
  if (v_fillMethod < 1.5) return clamp(amount * 2.0 * halfSize.y - (local.y + halfSize.y) + 0.5, 0.0, 1.0);
  float turn = atan(local.x, local.y) / 6.28318530718;  // clockwise from 12 o'clock
  return fract(turn + 1.0) <= amount ? 1.0 : 0.0;
}

void main() {
  vec2 fragment = gl_FragCoord.xy;
  if (fragment.x < v_clip.x || fragment.y < v_clip.y ||
      fragment.x > v_clip.x + v_clip.z || fragment.y > v_clip.y + v_clip.w) discard;

  float radius = min(v_shape.x, min(v_halfSize.x, v_halfSize.y));
  float outlineWidth = v_shape.y;
  float keep = FillMask(v_local, v_halfSize, v_shape.w);
  float distance = RoundedBox(v_local, v_halfSize, radius);

  vec4 fill = v_color;
  if (v_extra.z > 0.5) {
    vec2 t = clamp(v_local / (2.0 * v_halfSize) + 0.5, 0.0, 1.0);
    fill *= texture(u_texture, v_uv.xy + vec2(t.x, 1.0 - t.y) * v_uv.zw);
  }
  vec4 body = fill;
  if (outlineWidth > 0.0) {
    float inner = clamp(0.5 - (distance + outlineWidth), 0.0, 1.0);
    body = mix(v_outlineColor, fill, inner);
  }
  body.a *= clamp(0.5 - distance, 0.0, 1.0) * keep;
  vec4 color = vec4(body.rgb * body.a, body.a);

  if (v_shadowColor.a > 0.0) {
    float softness = max(v_shape.z, 1.0);
    float shadowDistance = RoundedBox(v_local - v_extra.xy, v_halfSize, radius);
    float shadow = v_shadowColor.a * (1.0 - smoothstep(-softness, softness, shadowDistance)) * keep;
    color += vec4(v_shadowColor.rgb * shadow, shadow) * (1.0 - color.a);
  }
  if (color.a <= 0.001) discard;
  o_color = color;
}
)";

glm::vec4 AsVec4(const UiRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

bool UiPass::Init(std::string* error) {
  program_ = LinkProgram(kVertexShader, kFragmentShader, error);
  if (program_.get() == 0) return false;
  layout_ = MakeVertexArray();
  instanceBuffer_ = MakeBuffer();
  glBindVertexArray(layout_.get());
  // Needs the vertex array bound, as it stores the attribute setup; Draw points the attributes
  // anew for each run.
  PointInstanceAttributes(0);
  glBindVertexArray(0);

  // Bound whenever a run of quads samples no texture, so that the sampler always has one.
  GLuint white = 0;
  glGenTextures(1, &white);
  // The wrapper takes ownership, so the texture is deleted with the pass.
  white_ = Texture(white);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// The order of the nine vec4s must match attribute locations 0 to 8 in the vertex shader. The
// texture flag and fill method travel as floats, which the shader compares with halfway values
// such as 0.5.
UiPass::Instance UiPass::Pack(const UiQuad& quad) {
  const bool textured = quad.texture != kNoTexture;
  return {AsVec4(quad.rect),
          quad.color,
          quad.outlineColor,
          quad.shadowColor,
          AsVec4(quad.clip),
          AsVec4(quad.uv),
          {quad.cornerRadius, quad.outlineWidth, quad.shadowSoftness, quad.fillAmount},
          {glm::radians(quad.rotationDegrees), quad.rotationPivot.x, quad.rotationPivot.y,
           static_cast<float>(quad.fillMethod)},
          {quad.shadowOffset.x, quad.shadowOffset.y, textured ? 1.0f : 0.0f, 0}};
}

// GLES 3.0 has no base instance, so each run re-points the attributes at its first quad.
void UiPass::PointInstanceAttributes(std::size_t firstInstance) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
  constexpr GLuint kVec4Count = sizeof(Instance) / sizeof(glm::vec4);
  for (GLuint location = 0; location < kVec4Count; ++location) {
    // With nine vec4s of 16 bytes, a quad takes 144 bytes, so location 2 of quad 10 starts at 10 *
    // 144 + 32 = 1472.
    const std::size_t offset = firstInstance * sizeof(Instance) + location * sizeof(glm::vec4);
    FloatAttribute(location, 4, sizeof(Instance), offset, 1);
  }
}

int UiPass::Draw(const UiDrawList& list, glm::ivec2 windowSize, const TextureLookup& lookup) {
  if (list.quads.empty()) return 0;
  instances_.clear();
  // Instances keep the list's order, so an index into the quads is also an index into the buffer,
  // which the runs below rely on.
  for (const UiQuad& quad : list.quads) instances_.push_back(Pack(quad));
  UploadStream(GL_ARRAY_BUFFER, instanceBuffer_.get(), instances_.data(),
               instances_.size() * sizeof(Instance), instanceCapacity_);

  const GLuint program = program_.get();
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "u_windowSize"), static_cast<float>(windowSize.x),
              static_cast<float>(windowSize.y));
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  // A camera may have left the viewport at its own smaller rectangle.
  glViewport(0, 0, windowSize.x, windowSize.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  BlendPremultipliedAlpha();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(layout_.get());

  int calls = 0;
  std::size_t runStart = 0;
  TextureId runTexture = kNoTexture;
  // Draws the quads from runStart up to but not including `end`, then starts the next run there.
  // An empty range costs no call.
  const auto flush = [&](std::size_t end) {
    if (end == runStart) return;
    const GLuint texture = runTexture == kNoTexture ? 0 : lookup(runTexture);
    // A texture that the lookup does not know also falls back to white, so the quad shows in its
    // plain colour.
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : white_.get());
    PointInstanceAttributes(runStart);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(end - runStart));
    ++calls;
    runStart = end;
  };
  // Quads without a texture join whichever run is open, since the shader does not sample for them.
  // For textures none, A, none, A, B, none, the first run holds quads 0 to 3 with A and the second
  // holds 4 and 5 with B: two calls.
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const TextureId texture = list.quads[i].texture;
    if (texture == kNoTexture || texture == runTexture) continue;
    // While no texture has been chosen, the quads so far are untextured and can share the run of
    // the first texture that appears.
    if (runTexture != kNoTexture) flush(i);
    runTexture = texture;
  }
  // The loop flushes only on a change of texture, so the last run is still waiting here.
  flush(list.quads.size());

  glBindVertexArray(0);
  // Cameras drawn over the interface need depth testing and writing again.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace engine::gl
