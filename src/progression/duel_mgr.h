#pragma once

#include "core/singleton.h"
#include "platform/engine/engine.h"

namespace game {

// Offers duels between sections. Until duels are built, it never grants one, so the run to the
// next stage always hands control straight back to the player.
class DuelMgr : public Singleton<DuelMgr> {
 public:
  [[nodiscard]] bool RequestDuel() { return false; }

  // Game time when a duel was last offered or ended; spaces the offers.
  float LAST_DUEL_TIME = 0;
  void UpdateLastDuelTime() { LAST_DUEL_TIME = engine::Engine::Current().time().time(); }
};

}  // namespace game
