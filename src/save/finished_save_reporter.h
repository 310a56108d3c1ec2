#pragma once

#include "platform/engine/engine_system.h"
#include "save/save_mgr.h"

namespace game {

// Reports the background writer's finished saves at the end of each frame: on the main
// thread, at one fixed point of the frame, never from the writer's thread.
class FinishedSaveReporter : public engine::EngineSystem {
 public:
  void EndOfFrame() override { SaveMgr::DeliverFinishedWrites(); }
};

}  // namespace game
