#pragma once

#include <string>

#include "save/self_saving_record.h"

namespace game {

// The user-acquisition milestones counted so far, kept in "AnalyticsData.save". Times are UTC
// in the culture-independent form "MM/dd/yyyy HH:mm:ss".
struct AnalyticsData : SelfSavingRecord<AnalyticsData> {
  int SessionCount = 0;  // launches that passed the retention check
  std::string InstallTime;
  std::string LastLogin;
  int RewardedWatched = 0;  // rewards earned from rewarded adverts
  int LevelAchieved = 0;    // kept for the record's shape; nothing reports levels yet

  friend bool operator==(const AnalyticsData&, const AnalyticsData&) = default;
};

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, AnalyticsData>
void VisitOwnFields(Record& record, Visit&& visit) {
  visit("SessionCount", record.SessionCount);
  visit("InstallTime", record.InstallTime);
  visit("LastLogin", record.LastLogin);
  visit("RewardedWatched", record.RewardedWatched);
  visit("LevelAchieved", record.LevelAchieved);
}

}  // namespace game
