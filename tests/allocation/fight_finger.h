#pragma once
// The finger the allocation checks fight with: strokes that chop across the enemies in front of
// the fighter, lifted between them.

#include "support/game_harness.h"

namespace test_support {

// The finger's event for `frame`, scripted for the next frame.
inline void FightFinger(GameHarness& harness, int frame) {
  const int inStroke = frame % 40;
  if (inStroke == 0) {
    harness.Press({150, 330});
  } else if (inStroke < 36) {
    harness.Move({150.0f + 8.0f * inStroke, (inStroke / 6) % 2 == 0 ? 300.0f : 380.0f});
  } else if (inStroke == 36) {
    harness.Release();
  }
}

}  // namespace test_support
