#pragma once

#include "core/singleton.h"

namespace game {

// Offers duels between sections. Until duels are built, it never grants one, so the run to the
// next stage always hands control straight back to the player.
class DuelMgr : public Singleton<DuelMgr> {
 public:
  [[nodiscard]] bool RequestDuel() { return false; }
};

}  // namespace game
