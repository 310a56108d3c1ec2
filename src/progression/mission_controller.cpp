/*
 * Holds the mission rules between the saved record and the catalogue. Start settles an expired
 * period first and then begins the one-second countdown; both paths end in RefreshMissions, which
 * swaps the set, the due time and the remaining time together. Progress reports and the claim
 * check go through DefinitionOf, so a held mission without a definition is skipped.
 */
#include "progression/mission_controller.h"

#include <algorithm>
#include <limits>

#include "combat/round_half_even.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/random.h"
#include "progression/stored_time.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr engine::TimeSpan kPeriod = engine::TimeSpan::FromDays(1);
constexpr engine::TimeSpan kTick = engine::TimeSpan::FromSeconds(1);

}  // namespace

void MissionController::Awake() {
  if (MissionData.empty() && DbMgr::Exists() && DbMgr::Instance().Content) {
    MissionData = DbMgr::Instance().Content->Missions;
  }
}

void MissionController::Start() {
  CheckTimePassed();
  StartRoutine(UpdatePerSecond());
}

const MissionData* MissionController::DefinitionOf(const PlayerMissionData& held) const {
  // A held mission naming no definition (a damaged record) counts nothing.
  if (held.Id < 0 || held.Id >= static_cast<int>(MissionData.size())) return nullptr;
  // The id serves as an index, while new sets store missionID in it, so each definition's
  // missionID must equal its position in the catalogue.
  return &MissionData[static_cast<std::size_t>(held.Id)];
}

// Hands the saved entries over by reference, so `change` edits the record itself. It does not
// save.
template <class Change>
void MissionController::ForEachCounting(MissionType type, Change change) {
  if (!SaveMgr::SaveData) return;
  for (PlayerMissionData& held : SaveMgr::SaveData->PlayerMissionData) {
    // Qualified because the member MissionData hides the type of the same name inside the class.
    const game::MissionData* definition = DefinitionOf(held);
    if (definition && definition->missionType == type) change(held);
  }
}

void MissionController::AddProgress(MissionType type, int progress) {
  ForEachCounting(type, [progress](PlayerMissionData& held) { held.Progress += progress; });
}

void MissionController::SetProgress(MissionType type, int progress) {
  ForEachCounting(type, [progress](PlayerMissionData& held) { held.Progress = progress; });
}

bool MissionController::IsMissionClaimable() const {
  if (!SaveMgr::SaveData) return false;
  return std::ranges::any_of(SaveMgr::SaveData->PlayerMissionData, [this](const auto& held) {
    const game::MissionData* definition = DefinitionOf(held);
    // Divided as floats: 19 of 20 gives 0.95 and is not claimable, 20 of 20 gives 1 and is;
    // integer division would lose the fraction.
    return definition && !held.Claimed &&
           static_cast<float>(held.Progress) / static_cast<float>(definition->requirementNum) >= 1;
  });
}

void MissionController::RefreshMissions() {
  // With no record loaded TimeLeft stays at or below zero, so the countdown tries again on its
  // next tick.
  if (!SaveMgr::SaveData) return;
  SaveMgr::SaveData->PlayerMissionData.clear();
  MissionTimeExpire = StoreTimeFromNow(TimeStamp::MISSIONEXPIREDTIME, kPeriod);
  UpdateRemainTime();
  if (SaveMgr::SaveData->CurrentLevel != 0) {
    DrawScaledSet();
  } else {
    AppendStarterSet();
  }
  Refreshed = true;
  // Saved last, so that the file receives the finished set rather than the emptied one.
  SaveMgr::Save();
}

// Three distinct missions paying a growing share of the average upgrade price, so that they
// stay worth the same part of an upgrade as prices climb; no more than twice the dearest one.
void MissionController::DrawScaledSet() {
  std::vector<int> remaining;
  for (const game::MissionData& definition : MissionData) remaining.push_back(definition.missionID);
  GameManager& manager = GameManager::Instance();
  const float average = static_cast<float>(manager.GetAverageUpgradeCost());
  // In 64 bits: prices saturated by a damaged record would overflow the doubling.
  const int cap = static_cast<int>(std::min<long long>(2LL * manager.GetMostExpensiveUpgrade(),
                                                       std::numeric_limits<int>::max()));
  // With an average of 200 the rewards are 100, 200 and 300; if the dearest upgrade costs 120, the
  // cap is 240 and the third pays 240. A catalogue of fewer than three missions gives a shorter
  // set.
  for (const float factor : kRewardFactors) {
    if (remaining.empty()) break;
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(remaining.size()));
    const int id = remaining[static_cast<std::size_t>(pick)];
    // A drawn id leaves the pool, which keeps the missions of one set distinct.
    remaining.erase(remaining.begin() + pick);
    const float raw = factor * average;
    // The cap is compared in float before rounding, so a value too large for an int never reaches
    // the conversion.
    const int reward =
        raw >= static_cast<float>(cap) ? cap : std::clamp(RoundHalfEven(raw), 0, cap);
    SaveMgr::SaveData->PlayerMissionData.push_back({id, 0, false, reward});
  }
}

void MissionController::AppendStarterSet() {
  for (std::size_t k = 0; k < std::size(kStarterMissions); ++k) {
    const int id = kStarterMissions[k];
    // Starter ids past the end of a short catalogue are left out; the reward stays paired with its
    // id through the shared index k.
    if (id >= static_cast<int>(MissionData.size())) continue;
    SaveMgr::SaveData->PlayerMissionData.push_back(
        {MissionData[static_cast<std::size_t>(id)].missionID, 0, false, kStarterRewards[k]});
  }
}

void MissionController::CheckTimePassed() {
  if (const auto stored = ReadStoredTime(TimeStamp::MISSIONEXPIREDTIME)) {
    MissionTimeExpire = *stored;
  } else {
    // An unreadable due time starts a fresh day; the held missions stay.
    MissionTimeExpire = StoreTimeFromNow(TimeStamp::MISSIONEXPIREDTIME, kPeriod);
  }
  UpdateRemainTime();
  // Only a due time already past replaces the set, so after a restart within the period the held
  // missions and their progress remain.
  if (MissionTimeExpire < LocalNow()) RefreshMissions();
}

void MissionController::UpdateRemainTime() {
  TimeLeft = MissionTimeExpire - LocalNow();
}

// Counted down by the waits, not re-read from the clock, between refreshes.
engine::Routine MissionController::UpdatePerSecond() {
  while (true) {
    TimeLeft -= kTick;
    // A refresh also resets TimeLeft to about a day through UpdateRemainTime, so the next tick
    // counts down the new period.
    if (TimeLeft.totalSeconds() <= 0) RefreshMissions();
    co_await engine::WaitSeconds(1);
  }
}

}  // namespace game
