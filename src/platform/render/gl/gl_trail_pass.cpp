/*
 * Turns trails, each a run of points, into flat ribbons that face the camera and draws them
 * together. Draw collects the visible trails for one camera, AppendRibbon adds their triangles to
 * a shared vertex list, and the list is uploaded and drawn once. The geometry depends on the
 * camera position, so it is rebuilt for every camera.
 */
#include "platform/render/gl/gl_trail_pass.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "platform/render/gl/gl_scene_glsl.h"

namespace engine::gl {
namespace {

const std::string kVertexShader = kSceneGlslPrelude + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
out vec4 v_color;
out vec3 v_worldPosition;
void main() {
  v_color = a_color;
  v_worldPosition = a_position;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Fog fades the ribbon out through its alpha, as for sprites.
const std::string kFragmentShader = kSceneGlslPrelude + R"(
in vec4 v_color;
in vec3 v_worldPosition;
out vec4 o_color;
void main() {
  o_color = vec4(v_color.rgb, v_color.a * (1.0 - FogAmount(v_worldPosition)));
}
)";

}  // namespace

bool TrailPass::Init(std::string* error) {
  program_ = LinkProgram(kVertexShader.c_str(), kFragmentShader.c_str(), error);
  if (program_.get() == 0) return false;
  layout_ = MakeVertexArray();
  vertexBuffer_ = MakeBuffer();
  glBindVertexArray(layout_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  // Divisor 0 reads a new entry for each vertex, since ribbons are not instanced.
  FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), 0);
  FloatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, color), 0);
  glBindVertexArray(0);
  return true;
}

// Appends 6 vertices for each stretch between neighbouring points, so 4 points give 18. The caller
// must pass at least one point, because the first edge is computed before the loop.
void TrailPass::AppendRibbon(const TrailPoint* points, int count, glm::vec3 cameraPosition) {
  const auto edge = [&](int i, glm::vec3& left, glm::vec3& right) {
    // The direction at a point runs from its previous to its next neighbour, clamped at the ends:
    // with 4 points, point 0 uses 1 minus 0 and point 2 uses 3 minus 1.
    const glm::vec3 tangent =
        points[std::min(i + 1, count - 1)].position - points[std::max(i - 1, 0)].position;
    const glm::vec3 toCamera = cameraPosition - points[i].position;
    // The cross product is at right angles to both the trail and the line to the camera, which
    // turns the ribbon's flat side to the viewer.
    glm::vec3 side = glm::cross(tangent, toCamera);
    const float length = glm::length(side);
    // The length nears zero when neighbours coincide or the trail points straight at the camera.
    // The ribbon then shrinks to no width there instead of dividing by zero.
    side = length > 1e-6f ? side / length : glm::vec3(0);
    const glm::vec3 half = side * (points[i].width * 0.5f);
    left = points[i].position - half;
    right = points[i].position + half;
  };
  glm::vec3 previousLeft, previousRight;
  edge(0, previousLeft, previousRight);
  for (int i = 1; i < count; ++i) {
    glm::vec3 left, right;
    edge(i, left, right);
    const glm::vec4 from = points[i - 1].color;
    const glm::vec4 to = points[i].color;
    // Separate triangles rather than a strip let unconnected trails share one draw call. Reusing
    // the previous edge keeps the stretches joined without gaps.
    vertices_.insert(vertices_.end(), {{previousLeft, from},
                                       {previousRight, from},
                                       {right, to},
                                       {previousLeft, from},
                                       {right, to},
                                       {left, to}});
    previousLeft = left;
    previousRight = right;
  }
}

int TrailPass::Draw(const RenderFrame& frame, LayerMask mask, const PassCamera& camera) {
  vertices_.clear();
  for (const TrailDraw& trail : frame.trails) {
    // A single point has no direction and makes no ribbon.
    if ((mask & LayerBit(trail.layer)) == 0 || trail.pointCount < 2) continue;
    AppendRibbon(&frame.trailPoints[trail.firstPoint], trail.pointCount, camera.position);
  }
  if (vertices_.empty()) return 0;
  UploadStream(GL_ARRAY_BUFFER, vertexBuffer_.get(), vertices_.data(),
               vertices_.size() * sizeof(Vertex), vertexCapacity_);
  glUseProgram(program_.get());
  SetSceneUniforms(program_.get(), camera);
  BlendStraightAlpha();
  // Overlapping ribbons must blend, not hide one another through depth.
  glDepthMask(GL_FALSE);
  glBindVertexArray(layout_.get());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace engine::gl
