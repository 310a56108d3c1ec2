/*
 * Widens a camera's vertical field of view on screens narrower than the design shape. Start finds
 * the camera and applies the fit through UpdateFOV; FitToScreen does the calculation, going from
 * vertical to horizontal at the design aspect and back at the screen's.
 */
#include "ui/perfect_fov.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace game {
namespace {

// Single precision, as the lens values are everywhere else.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

}  // namespace

float PerfectFOV::VerticalFOVtoHorizontalFOV(float verticalFOV, float aspectRatio) {
  // The aspect ratio scales the tangent of the half angle, not the angle: 60 degrees at 9/16 gives
  // about 36, not 33.75.
  return 2 * std::atan(std::tan(verticalFOV * kDegToRad * 0.5f) * aspectRatio) * kRadToDeg;
}

float PerfectFOV::HorizontalFOVtoVerticalFOV(float horizontalFOV, float aspectRatio) {
  // The inverse of the above: about 36 degrees horizontal on a 0.45 screen needs about 71.6
  // vertical. The aspect must not be zero.
  return 2 * std::atan(std::tan(horizontalFOV * kDegToRad * 0.5f) / aspectRatio) * kRadToDeg;
}

void PerfectFOV::Start() {
  if (!Camera) Camera = gameObject().GetComponent<engine::Camera>();
  UpdateFOV();
}

void PerfectFOV::UpdateFOV() {
  // On wider screens the horizontal value keeps whatever it held before.
  if (targetAspectRatio > ScreenAspect()) {
    targetHorizontalFieldOfView =
        VerticalFOVtoHorizontalFOV(targetVerticalFieldOfView, targetAspectRatio);
  }
  if (Camera) Camera->fieldOfView = FitToScreen(targetVerticalFieldOfView);
}

float PerfectFOV::FitToScreen(float designVerticalFov) const {
  const float aspect = ScreenAspect();
  if (!(targetAspectRatio > aspect)) return designVerticalFov;
  return HorizontalFOVtoVerticalFOV(
      VerticalFOVtoHorizontalFOV(designVerticalFov, targetAspectRatio), aspect);
}

// Without a camera the design shape is assumed, which changes nothing.
float PerfectFOV::ScreenAspect() const {
  // The height check also prevents a division by zero below.
  if (!Camera || Camera->pixelHeight() <= 0) return targetAspectRatio;
  return static_cast<float>(Camera->pixelWidth()) / static_cast<float>(Camera->pixelHeight());
}

}  // namespace game
