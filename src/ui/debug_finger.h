#pragma once

#include <vector>

#include "data/enums.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

namespace game {

// The on-screen marker that follows the touch while the finger is down (and shows where it was
// lifted), for recording the game being played.
class FingerPressManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> finger;  // the marker, directly under a full-screen canvas
  engine::Ref<engine::GameObject> fingerUp;
  engine::Ref<engine::GameObject> fingerDown;

  void Update() override;
};

// A debug aid: shows the marker, as a hand or a pencil, when enabled.
class DebugFinger : public engine::Component {
 public:
  using HandSprites = game::HandSprites;
  struct FingerOptions {
    engine::Sprite FingerUp;
    engine::Sprite FingerDown;
  };

  engine::Ref<engine::GameObject> Finger;    // carries the FingerPressManager
  std::vector<FingerOptions> FingerSprites;  // by HandSprites
  bool EnableFinger = false;
  HandSprites CurrentFinger = HandSprites::Pencil;

  // Shows or hides the marker and gives it the chosen pictures.
  void SetHand();

 protected:
  void Awake() override { SetHand(); }
};

}  // namespace game
