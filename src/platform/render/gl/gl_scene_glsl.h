#pragma once

#include <string>

namespace engine::gl {

// Declarations every 3D shader shares: the scene uniforms set by SetSceneUniforms and the fog.
inline const std::string kSceneGlslPrelude = R"(#version 300 es
precision highp float;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

float FogAmount(vec3 worldPosition) {
  float distance = length(worldPosition - u_cameraPosition);
  return smoothstep(u_fogRange.x, u_fogRange.y, distance);
}
)";

}  // namespace engine::gl
