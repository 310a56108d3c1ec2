/*
 * Fills the camera's viewport with a sky computed per pixel from the direction of the view ray.
 * Draw passes the inverse camera matrix, sky colours and light to the fragment shader and draws a
 * single triangle without vertex data. It overwrites whatever colour is there, so it has to run
 * before the camera's other passes.
 */
#include "platform/render/gl/gl_sky_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

// Vertex ids 0, 1 and 2 give the points (-1,-1), (3,-1) and (-1,3), a triangle large enough to
// cover the whole viewport.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 v_ndc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_ndc = corner * 2.0 - 1.0;
  gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// The far-plane point behind the pixel, divided by w, minus the camera position gives the view
// ray. Its y runs from -1 to 1 and picks the gradient; the ground colour is reached at -0.5, 30
// degrees below the horizon. For the tile lines, a camera 2 units above the plane looking along y
// = -0.5 meets it after 2 / 0.5 = 4 units. The two powers of `sun` give a wide faint glow and a
// small bright core.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_groundPlane;  // height, tile width, line strength
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
in vec2 v_ndc;
out vec4 o_color;
void main() {
  vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - u_cameraPosition);
  float height = direction.y;
  vec3 color = height > 0.0 ? mix(u_horizon, u_zenith, pow(height, 0.55))
                            : mix(u_horizon, u_ground, smoothstep(0.0, 0.5, -height));
  // The ground's tile lines: where the view ray meets the plane, thin lines at the tile edges,
  // kept a pixel or so wide at any distance and fading towards the horizon.
  float below = u_cameraPosition.y - u_groundPlane.x;
  if (u_groundPlane.z > 0.0 && height < 0.0 && below > 0.0) {
    vec2 tile = (u_cameraPosition + direction * (below / -height)).xz / u_groundPlane.y;
    vec2 fromEdge = abs(fract(tile + 0.5) - 0.5) / max(fwidth(tile), vec2(1e-4));
    float line = 1.0 - smoothstep(0.5, 1.5, min(fromEdge.x, fromEdge.y));
    color = mix(color, color * 0.7, line * u_groundPlane.z * smoothstep(0.0, 0.25, -height));
  }
  float sun = max(dot(direction, -u_lightDirection), 0.0);
  color += u_lightColor * (pow(sun, 24.0) * 0.18 + pow(sun, 400.0) * 0.5);
  o_color = vec4(color, 1.0);
}
)";

}  // namespace

bool SkyPass::Init(std::string* error) {
  program_ = LinkProgram(kVertexShader, kFragmentShader, error);
  // Has no attributes, since the shader derives its vertices from gl_VertexID.
  emptyLayout_ = MakeVertexArray();
  return program_.get() != 0;
}

int SkyPass::Draw(const PassCamera& camera) {
  const GLuint program = program_.get();
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "u_inverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(camera.inverseViewProjection));
  glUniform3fv(glGetUniformLocation(program, "u_cameraPosition"), 1,
               glm::value_ptr(camera.position));
  glUniform3fv(glGetUniformLocation(program, "u_zenith"), 1, glm::value_ptr(camera.sky->zenith));
  glUniform3fv(glGetUniformLocation(program, "u_horizon"), 1, glm::value_ptr(camera.sky->horizon));
  glUniform3fv(glGetUniformLocation(program, "u_ground"), 1, glm::value_ptr(camera.sky->ground));
  // A line strength of 0 makes the shader skip the tile lines, and with them the division by the
  // tile width.
  glUniform3f(glGetUniformLocation(program, "u_groundPlane"), camera.sky->groundHeight,
              camera.sky->groundTile, camera.sky->groundLines);
  const Lighting& light = *camera.lighting;
  glUniform3fv(glGetUniformLocation(program, "u_lightDirection"), 1,
               glm::value_ptr(glm::normalize(light.lightDirection)));
  const glm::vec3 lightColor = light.lightColor * light.lightIntensity;
  glUniform3fv(glGetUniformLocation(program, "u_lightColor"), 1, glm::value_ptr(lightColor));
  // The sky must neither be hidden by depth nor leave any behind, so that everything drawn later
  // can cover it. Both settings are turned on again below because later passes count on them.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glBindVertexArray(emptyLayout_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace engine::gl
