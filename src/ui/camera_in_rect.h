#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace game {

// Keeps a camera drawing into an interface element's rectangle, and only while the element is
// in sight: a 3D preview that stands in a popup leaves with it, and does not show through a
// screen (an advert) laid over it.
class CameraInRect : public engine::Component {
 public:
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::RectTransform> Frame;

  void LateUpdate() override;
};

}  // namespace game
