#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/enums.h"
#include "data/records.h"
#include "platform/engine/date_time.h"
#include "platform/engine/routine.h"

namespace game {

// The player's three timed missions: counts what the game reports towards them, draws a new
// set every 24 hours (or on demand) and tells whether one can be claimed. The held missions
// live in the saved record and name their definition by its position in the catalogue;
// progress reaches the file with the next save made by anyone.
class MissionController : public Singleton<MissionController> {
 public:
  static constexpr int kStarterMissions[] = {2, 1, 17};
  static constexpr int kStarterRewards[] = {100, 150, 250};
  // Each mission of a drawn set pays this share of the average upgrade price.
  static constexpr float kRewardFactors[] = {0.5f, 1.0f, 1.5f};

  // The catalogue; taken from the loaded content when the controller wakes with none.
  std::vector<game::MissionData> MissionData;
  // Until the held set expires; counted down once a second between refreshes.
  engine::TimeSpan TimeLeft;
  // A new set was drawn and the menu has not yet shown that.
  bool Refreshed = false;

  void Awake() override;
  void Start() override;

  // Every held mission (claimed or not) whose definition counts `type` gains `progress`.
  void AddProgress(MissionType type, int progress);
  // The same missions, with their progress set to `progress`.
  void SetProgress(MissionType type, int progress);

  // Replaces the held set and starts a new 24-hour period; saves.
  void RefreshMissions();
  // Some held mission has reached its requirement and not been claimed.
  [[nodiscard]] bool IsMissionClaimable() const;

  void CheckTimePassed();
  void UpdateRemainTime();

 private:
  template <class Change>
  void ForEachCounting(MissionType type, Change change);
  [[nodiscard]] const game::MissionData* DefinitionOf(const PlayerMissionData& held) const;
  void DrawScaledSet();
  void AppendStarterSet();
  engine::Routine UpdatePerSecond();

  engine::DateTime MissionTimeExpire;
};

}  // namespace game
