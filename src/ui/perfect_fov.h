#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace game {

// Keeps the stage's width on screen the same on every phone: on a screen narrower than the
// design shape the vertical field of view widens until the horizontal one matches the design's.
// Wider screens keep the design's vertical field of view (and see more at the sides).
class PerfectFOV : public engine::Component {
 public:
  engine::Ref<engine::Camera> Camera;      // on the same object, looked up when first active
  float targetAspectRatio = 9.0f / 16.0f;  // the design shape, width / height
  float targetVerticalFieldOfView = 60;    // degrees, wanted at the design shape
  float targetHorizontalFieldOfView = 0;   // degrees; written by UpdateFOV on narrow screens

  // Sets the camera's vertical field of view for this screen.
  void UpdateFOV();
  // The vertical field of view that shows on this screen the width `designVerticalFov` shows
  // at the design shape. The camera rig passes its zoom through this every frame.
  [[nodiscard]] float FitToScreen(float designVerticalFov) const;

  // Degrees in and out; the aspect ratio is width / height.
  [[nodiscard]] static float VerticalFOVtoHorizontalFOV(float verticalFOV, float aspectRatio);
  [[nodiscard]] static float HorizontalFOVtoVerticalFOV(float horizontalFOV, float aspectRatio);

 protected:
  void Start() override;

 private:
  [[nodiscard]] float ScreenAspect() const;
};

}  // namespace game
