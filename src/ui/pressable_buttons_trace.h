#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/component.h"

namespace game {

// Records in the trace, whenever it changes and has settled, the list of buttons a player could
// press now: each one's object name, label and rectangle in window pixels (origin bottom-left, as
// the input script counts). A script or a bug report can then find what to press.
class PressableButtonsTrace : public engine::Component {
 protected:
  // After the frame's updates, routines and tweens have moved and shown what they will.
  void LateUpdate() override;

 private:
  nlohmann::ordered_json previous_;  // last frame's list
  nlohmann::ordered_json recorded_ = nlohmann::ordered_json::array();
};

// The pressable buttons of the loaded interface, in hierarchy order.
[[nodiscard]] nlohmann::ordered_json PressableButtons();

}  // namespace game
