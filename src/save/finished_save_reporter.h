#pragma once

#include "platform/engine/engine_system.h"
#include "save/save_mgr.h"

namespace game {

// Reports the background writer's finished saves at the end of each frame: on the main
// thread, at one fixed point of the frame, never from the writer's thread. A game sent to the
// background waits for the writer: a phone may end a backgrounded process without warning.
class FinishedSaveReporter : public engine::EngineSystem {
 public:
  void EndOfFrame() override { SaveMgr::DeliverFinishedWrites(); }
  void OnApplicationPause(bool paused) override {
    if (paused) SaveMgr::Flush();
  }
};

}  // namespace game
