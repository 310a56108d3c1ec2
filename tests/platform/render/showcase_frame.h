/*
 * Assembles one fixed frame by hand, with no engine or game objects behind it. ShowcaseFrame
 * places the camera first, then appends the stage, characters, coins, particles, a trail and the
 * HUD, with the helpers pushing onto the frame they are given by reference. Positions come from
 * constants and loop indices instead of random numbers, so the same size gives the same frame each
 * time. The size affects only the camera's pixel rectangle and the HUD layout.
 */
#pragma once

// A small stage with characters, coins, effects and a HUD, as a RenderFrame: the tests check it
// draws in few calls, and its screenshot shows what the look is.

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_projection.h"
#include "platform/render/render_frame.h"

namespace test_support {

// The camera looks down by 8 degrees from a height of 3. Over the 11 units to the stage's middle
// the view drops by about 1.55, so it is centred near y 1.45, around the characters' upper bodies.
inline engine::CameraProjection ShowcaseCamera(glm::vec2 size) {
  engine::CameraProjection camera;
  camera.position = {0, 3, -11};
  camera.rotation = glm::quat(glm::radians(glm::vec3(8, 0, 0)));
  camera.verticalFieldOfView = 40;
  camera.pixelRect = {0, 0, size.x, size.y};
  return camera;
}

// The transform holds only place and turn, while the size travels separately. The rotation is
// multiplied in after the translation, so the shape turns about its own centre and not about the
// world's origin.
inline void AddShowcaseMesh(engine::RenderFrame& frame, engine::PrimitiveShape shape,
                            glm::vec3 position, glm::vec3 size, glm::vec4 color,
                            float yawDegrees = 0) {
  glm::mat4 transform = glm::translate(glm::mat4(1), position);
  transform = glm::rotate(transform, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  frame.meshes.push_back({.shape = shape, .transform = transform, .size = size, .color = color});
}

// The body is 1.6 high and centred 0.8 above the feet, so it stands on them. headScale changes
// only the head's size, not its centre. The thin box is pushed last of the three, so it is what
// meshes.back() gives after this call.
inline void AddShowcaseCharacter(engine::RenderFrame& frame, glm::vec3 feet, glm::vec4 color,
                                 float headScale) {
  AddShowcaseMesh(frame, engine::PrimitiveShape::kCapsule, feet + glm::vec3(0, 0.8f, 0),
                  {0.7f, 1.6f, 0.7f}, color);
  AddShowcaseMesh(frame, engine::PrimitiveShape::kSphere, feet + glm::vec3(0, 1.95f, 0),
                  glm::vec3(0.7f * headScale), color);
  AddShowcaseMesh(frame, engine::PrimitiveShape::kBox, feet + glm::vec3(0.55f, 1.5f, -0.2f),
                  {0.12f, 1.3f, 0.12f}, {0.8f, 0.82f, 0.86f, 1}, 20);
  frame.shadows.push_back({.center = feet, .radius = 0.6f, .opacity = 0.45f});
}

// Gives the shared outline and shadow; callers change single fields of the returned quad before
// adding it.
inline engine::UiQuad ShowcasePanel(engine::UiRect rect, glm::vec4 color, float radius) {
  engine::UiQuad quad;
  quad.rect = rect;
  quad.color = color;
  quad.cornerRadius = radius;
  quad.outlineWidth = 4;
  quad.outlineColor = {0.1f, 0.1f, 0.15f, 1};
  quad.shadowOffset = {0, -6};
  quad.shadowColor = {0, 0, 0, 0.35f};
  quad.shadowSoftness = 6;
  return quad;
}

inline engine::RenderFrame ShowcaseFrame(glm::vec2 size) {
  engine::RenderFrame frame;
  const engine::CameraProjection camera = ShowcaseCamera(size);
  frame.cameras.push_back({.view = camera.ViewMatrix(),
                           .projection = camera.ProjectionMatrix(),
                           .position = camera.position,
                           .viewport = camera.pixelRect});

  AddShowcaseMesh(frame, engine::PrimitiveShape::kBox, {0, -0.5f, 0}, {12, 1, 5},
                  {0.55f, 0.72f, 0.45f, 1});
  // The first slab ends at x 6 and this one begins at 12.5 - 6 = 6.5, leaving a gap of 0.5 between
  // them.
  AddShowcaseMesh(frame, engine::PrimitiveShape::kBox, {12.5f, -0.5f, 0}, {12, 1, 5},
                  {0.62f, 0.66f, 0.5f, 1});
  AddShowcaseMesh(frame, engine::PrimitiveShape::kCylinder, {-5, 1, 1.5f}, {0.6f, 2, 0.6f},
                  {0.8f, 0.75f, 0.7f, 1});
  AddShowcaseMesh(frame, engine::PrimitiveShape::kCone, {5, 0.6f, 1.8f}, {1, 1.2f, 1},
                  {0.35f, 0.6f, 0.35f, 1});

  AddShowcaseCharacter(frame, {-2, 0, 0}, {0.2f, 0.45f, 0.95f, 1}, 1);
  AddShowcaseCharacter(frame, {1.8f, 0, 0.3f}, {0.9f, 0.25f, 0.2f, 1}, 1.3f);
  AddShowcaseCharacter(frame, {3.6f, 0, 0.8f}, {0.95f, 0.6f, 0.15f, 1}, 1.6f);
  frame.meshes.back().emission = {0.6f, 0.6f, 0.6f};  // the damage flash

  // Eight steps of 0.8 radians end at 5.6, just short of a full turn, so no two coins share an
  // angle. They also climb from y 1.2 to 2.25.
  for (int coin = 0; coin < 8; ++coin) {
    const float angle = coin * 0.8f;
    glm::mat4 transform = glm::translate(
        glm::mat4(1),
        {-0.5f + std::cos(angle), 1.2f + 0.15f * coin, -0.5f + std::sin(angle) * 0.5f});
    // The quarter turn about x stands the flat cylinder on its edge. The next rotation is about
    // the coin's own z, which is vertical by then, so each coin faces another way while staying
    // upright.
    transform = glm::rotate(transform, glm::radians(90.0f), glm::vec3(1, 0, 0));
    transform = glm::rotate(transform, angle, glm::vec3(0, 0, 1));
    frame.meshes.push_back({.shape = engine::PrimitiveShape::kCylinder,
                            .transform = transform,
                            .size = {0.35f, 0.06f, 0.35f},
                            .color = {1, 0.82f, 0.2f, 1},
                            .emission = {0.15f, 0.1f, 0}});
  }
  frame.meshes.push_back({.shape = engine::PrimitiveShape::kSphere,
                          .transform = glm::translate(glm::mat4(1), {0.2f, 1.2f, -1}),
                          .size = glm::vec3(0.9f),
                          .color = {0.6f, 0.9f, 1, 0.35f},
                          .transparent = true});

  for (int i = 0; i < 40; ++i) {
    // t runs from 0 to 0.975, so later particles lie further out, are smaller (0.22 down to about
    // 0.12) and more see-through (alpha 1 down to about 0.42).
    const float t = i / 40.0f;
    const glm::vec3 direction(std::cos(i * 2.4f), std::sin(i * 1.7f) * 0.8f + 0.4f,
                              std::sin(i * 2.4f) * 0.4f);
    frame.particles.push_back({.position = glm::vec3(1.2f, 1.5f, -0.2f) + direction * (0.3f + t),
                               .size = 0.22f - 0.1f * t,
                               .color = {0.95f, 0.3f, 0.2f, 1 - 0.6f * t}});
  }

  // Trails share one list of points, so the start index has to be read before this trail's points
  // are pushed.
  const int firstPoint = static_cast<int>(frame.trailPoints.size());
  for (int i = 0; i < 16; ++i) {
    // Dividing by 15 makes the last of the 16 points reach t = 1, so the arc runs the whole way
    // from 200 to 60 degrees. The pointCount below must match this loop.
    const float t = i / 15.0f;
    const float angle = glm::radians(200.0f - 140.0f * t);
    frame.trailPoints.push_back({.position = glm::vec3(-1.4f, 1.4f, -0.3f) +
                                             glm::vec3(std::cos(angle), std::sin(angle), 0) * 1.3f,
                                 .width = 0.05f + 0.3f * t,
                                 .color = {1, 1, 1, 0.05f + 0.5f * t}});
  }
  frame.trails.push_back({.firstPoint = firstPoint, .pointCount = 16});

  // The HUD: a top bar, a coin counter, a health bar at 65 %, a radial timer and a round button.
  const float w = size.x;
  const float h = size.y;
  // Interface y counts up from the bottom, so this 70 high bar ends 20 below the top edge.
  frame.ui.Add(ShowcasePanel({16, h - 90, w - 32, 70}, {0.98f, 0.96f, 0.9f, 1}, 22));
  frame.ui.Add(ShowcasePanel({w - 170, h - 78, 140, 46}, {1, 0.82f, 0.25f, 1}, 23));
  // The health bar is two quads on one rectangle: the dark background goes in first, then the
  // green fill over it, without outline or shadow, covering 130 of the 200 width.
  engine::UiQuad bar = ShowcasePanel({40, h - 70, 200, 26}, {0.25f, 0.25f, 0.3f, 1}, 13);
  frame.ui.Add(bar);
  bar.color = {0.35f, 0.85f, 0.35f, 1};
  bar.shadowColor.a = 0;
  bar.outlineWidth = 0;
  bar.fillAmount = 0.65f;
  frame.ui.Add(bar);
  // A radius of half the side makes the square a disc.
  engine::UiQuad timer = ShowcasePanel({w - 110, 140, 80, 80}, {0.3f, 0.6f, 1, 1}, 40);
  timer.fillAmount = 0.7f;
  timer.fillMethod = engine::UiFillMethod::kRadial360;
  frame.ui.Add(timer);
  engine::UiQuad button = ShowcasePanel({w * 0.5f - 110, 60, 220, 70}, {0.3f, 0.8f, 0.45f, 1}, 35);
  button.rotationDegrees = 4;
  // The pivot is the button's own centre, 60 + 70 / 2 = 95 high, so the tilt does not shift it.
  button.rotationPivot = {w * 0.5f, 95};
  frame.ui.Add(button);
  return frame;
}

}  // namespace test_support
