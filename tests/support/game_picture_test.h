#pragma once

#include <memory>

#include "support/game_harness.h"
#include "support/picture_test.h"

namespace test_support {

// Pictures of the whole game as a player sees it: the harness drawing through a GL renderer,
// skipped unless RIPOSTE_GAME_SHOTS names a folder for them.
class GamePictureTest : public PictureTest {
 protected:
  void SetUp() override {
    OpenRenderer("RIPOSTE_GAME_SHOTS");
    if (IsSkipped() || HasFatalFailure()) return;
    harness_ = std::make_unique<GameHarness>(renderer_.get());
  }

  std::unique_ptr<GameHarness> harness_;
};

}  // namespace test_support
