#pragma once

#include "core/singleton.h"

namespace game {

// Decides when a duel is offered between sections: once enough sections have been cleared in
// all, and then no sooner than `duelDelay` seconds of game time after the last duel offered
// or fought.
class DuelMgr : public Singleton<DuelMgr> {
 public:
  // Asked on arrival at a new fighting stage; a grant moves the last duel time to now.
  [[nodiscard]] bool RequestDuel();

  // Game time when a duel was last offered or ended; spaces the offers.
  float LAST_DUEL_TIME = 0;
  void UpdateLastDuelTime();
};

}  // namespace game
