#pragma once

#include "core/singleton.h"
#include "data/records.h"

namespace game {

// Chooses the chapter a load of the game scene plays.
class LevelMgr : public Singleton<LevelMgr> {
 public:
  LevelData PvpArena;  // the chapter every duel is played in

  // The duel arena in a duel; else the saved chapter, or any chapter but the first once the
  // saved one is past the end of the list (the saved value itself is left as it is).
  [[nodiscard]] const LevelData& GetCurrentLevel() const;

  // K: skip to the next chapter (a development shortcut with no effect on touch devices).
  void Update() override;
};

}  // namespace game
