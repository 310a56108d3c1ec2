#pragma once

#include "core/singleton.h"

namespace game {

// Decides when a duel is offered between sections: once enough sections have been cleared in
// all, and then no sooner than `duelDelay` seconds of game time after the last duel offered
// or fought. One manager serves the whole process: every run is a fresh load of the game
// scene, and a manager rebuilt with it would forget the last duel and offer again at once.
class DuelMgr : public Singleton<DuelMgr> {
 public:
  void Awake() override;

  // Asked on arrival at a new fighting stage; a grant moves the last duel time to now.
  [[nodiscard]] bool RequestDuel();

  // Game time when a duel was last offered or ended; spaces the offers. 0 when the manager is
  // created, and kept in memory only.
  float LAST_DUEL_TIME = 0;
  void UpdateLastDuelTime();
};

}  // namespace game
