#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/trace.h"

namespace bot {

// What one autoplayed run came to, read from the game's trace as it is recorded: chapters set
// up and won, the game time and coins of each, deaths by the kind of enemy that dealt the last
// blow (melee, arrow, bomb, flyer; a fall when none did), blows taken by kind and parries made,
// power-ups taken, duels fought and won
// (a duel is no chapter: its win, loss and blows count only there). One JSON object per run, the
// sweep's line.
class RunReport {
 public:
  explicit RunReport(std::uint64_t seed) : seed_(seed) {}

  [[nodiscard]] int chaptersWon() const;
  [[nodiscard]] nlohmann::ordered_json Line(std::int64_t frames, double gameSeconds,
                                            double wallSeconds) const;

 private:
  std::uint64_t seed_;
  // Only what the line is made of: the interface's frequent lines would cost time and memory.
  engine::Trace::Capture capture_{{"OnLevelSetup", "OnCurrencyCollected", "OnPowerUpSelected",
                                   "PlayerDamaged", "OnLevelEnd", "AutoplayPress", "Parry"}};
};

}  // namespace bot
