/*
 * Turns a camera and the frame's lighting and sky into the values that the 3D passes share, then
 * writes the scene part of them into a shader program. The renderer builds one PassCamera for each
 * camera it draws, and the passes hand it back to SetSceneUniforms once their program is in use.
 */
#include "platform/render/gl/gl_pass_camera.h"

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine::gl {

PassCamera MakePassCamera(const CameraPass& camera, const Lighting& lighting,
                          const SkyGradient& sky) {
  PassCamera pass;
  pass.viewProjection = camera.projection * camera.view;
  pass.inverseViewProjection = glm::inverse(pass.viewProjection);
  pass.position = camera.position;
  // Rows of the view's rotation are the camera's axes in world space; GL eye x and y are the
  // engine camera's right and up (only z is mirrored).
  const glm::mat3 rotation(camera.view);
  pass.right = glm::normalize(glm::vec3(rotation[0][0], rotation[1][0], rotation[2][0]));
  pass.up = glm::normalize(glm::vec3(rotation[0][1], rotation[1][1], rotation[2][1]));
  // Only the addresses are kept, so the lighting and sky must outlive the returned PassCamera.
  pass.lighting = &lighting;
  pass.sky = &sky;
  return pass;
}

// The program must already be current: glUniform calls write to the program in use, while the
// argument only serves the name lookup. A uniform that the linker dropped gives location -1, which
// GL ignores.
void SetSceneUniforms(unsigned int program, const PassCamera& camera) {
  const Lighting& light = *camera.lighting;
  const auto location = [program](const char* name) { return glGetUniformLocation(program, name); };
  glUniformMatrix4fv(location("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(camera.viewProjection));
  glUniform3fv(location("u_cameraPosition"), 1, glm::value_ptr(camera.position));
  glUniform3fv(location("u_lightDirection"), 1,
               glm::value_ptr(glm::normalize(light.lightDirection)));
  const glm::vec3 lightColor = light.lightColor * light.lightIntensity;
  glUniform3fv(location("u_lightColor"), 1, glm::value_ptr(lightColor));
  glUniform3fv(location("u_ambientSky"), 1, glm::value_ptr(light.ambientSky));
  glUniform3fv(location("u_ambientGround"), 1, glm::value_ptr(light.ambientGround));
  glUniform3fv(location("u_fogColor"), 1, glm::value_ptr(light.fogColor));
  glUniform2f(location("u_fogRange"), light.fogStart, light.fogEnd);
}

}  // namespace engine::gl
