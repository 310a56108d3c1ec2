#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/rect_transform.h"

namespace engine {
class Transform;
}

namespace game {

// The desktop has no notch: on the tall shapes that get safe-area insets, a dark camera notch
// is drawn over the top inset, so that what would hide under a real one can be seen.
class SimulatedNotch : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> Notch;  // at the top centre of this component's canvas

 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

// A canvas over everything (pointer-transparent) carrying the notch.
void BuildSimulatedNotch(engine::Transform& root, int sortOrder);

}  // namespace game
