#pragma once

// Tuning values. The defaults are compiled in and nothing changes them at run time.
namespace game {

struct ConfigVariables {
  float duelDelay = 90;    // seconds between duel offers
  float duelMinLevel = 7;  // lowest TotalLevel at which duels are offered
  int duelPanelLevel = 4;  // chapter index gating the duel features and ticket refills
  int ticketTimer = 15;    // minutes between ticket refills
  float moveSpeed = 6.5f;  // the fighter's walking speed outside the runs between stages
  int fullHeal = 1;        // 1: full health after a won chapter
  int weaponRvShow = 1;    // 1: the win screen offers the weapon-unlock advert
};

struct ConfigManager {
  static inline const ConfigVariables Configs{};
};

}  // namespace game
