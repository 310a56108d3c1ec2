#include "flow/scenes/camera_rig.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "combat/line_draw.h"
#include "platform/camera/camera_target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "ui/perfect_fov.h"

namespace game {
namespace {

// The interface camera draws layer 5 (the duel opponent's preview); the game camera the rest.
constexpr int kPreviewLayer = 5;
// The shape the stages are framed for: the 540x960 window.
constexpr float kDesignAspectRatio = 9.0f / 16.0f;
// The level flow's lens (10 to 40 degrees) frames the fight from this many offsets away.
constexpr float kFramingDistanceScale = 5.0f;
// Around each framed member's sphere; the fighter's root is at its feet, its head two units up.
constexpr float kFramingMargin = 1.0f;
// About a long stage's width: a member farther from the fighter than this (a body falling out
// of the world) is no longer framed.
constexpr float kFramingLeash = 25.0f;
// Of the trail's strip, the share the screen spans along its tighter axis: the clamp at the
// strip's edge stays out of reach.
constexpr float kTrailStripShare = 0.96f;

}  // namespace

CameraController& BuildCameraRig(engine::Scene& scene, engine::Transform& fighter) {
  engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 20;
  camera.farClip = 400;
  camera.cullingMask = engine::kEverythingMask & ~engine::LayerBit(kPreviewLayer);
  auto& fitting = cameraObject.AddComponent<PerfectFOV>();
  fitting.targetAspectRatio = kDesignAspectRatio;
  fitting.targetVerticalFieldOfView = camera.fieldOfView;

  // The offset (0, 3, 11) is applied in the group's frame; turned half round, it puts the
  // camera on the viewer's side of the stage.
  engine::GameObject& groupObject = scene.CreateObject("TargetGroup");
  groupObject.transform().SetEulerAngles({0, 180, 0});
  auto& group = groupObject.AddComponent<engine::CameraTargetGroup>();
  group.AddMember(fighter, 1.0f, 1.0f);
  group.leash = kFramingLeash;

  engine::GameObject& rig = scene.CreateObject("VirtualCamera");
  auto& virtualCamera = rig.AddComponent<engine::VirtualCamera>();
  virtualCamera.follow = &group;
  virtualCamera.output = &camera;
  virtualCamera.fieldOfView = camera.fieldOfView;
  virtualCamera.distanceScale = kFramingDistanceScale;
  virtualCamera.aimAtTarget = true;
  virtualCamera.frameMembers = true;
  virtualCamera.framingMargin = kFramingMargin;

  auto& controller = scene.CreateObject("CameraController").AddComponent<CameraController>();
  controller.Camera = &camera;
  controller.VirtualCamera = &virtualCamera;
  controller.TargetGroup = &group;

  engine::GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({50, -35, 0});
  sun.AddComponent<engine::Light>();
  return controller;
}

engine::Camera& BuildTrailCamera(engine::Scene& scene, int layer) {
  engine::GameObject& eye = scene.CreateObject("Trail Camera");
  const TrailStrip& strip = kTrailStrip;
  const glm::vec2 centre{(strip.minX + strip.maxX) / 2, (strip.minY + strip.maxY) / 2};
  eye.transform().SetPosition({centre.x, centre.y, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  const float aspect =
      static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
  const float seenHeight =
      kTrailStripShare * std::min(strip.maxY - strip.minY, (strip.maxX - strip.minX) / aspect);
  camera.fieldOfView = glm::degrees(2 * std::atan(seenHeight / 2 / kTrailDepth));
  camera.depth = 1;
  camera.clear = engine::CameraClear::kDepthOnly;
  camera.cullingMask = engine::LayerBit(layer);
  return camera;
}

}  // namespace game
