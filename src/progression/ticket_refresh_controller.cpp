/*
 * Runs the ticket timer from a stored due time and a once-a-second countdown. Start settles
 * whatever passed while the game was closed, then the routine counts TimeLeft down and hands each
 * expiry to HandleTimerExpired, which starts the next period.
 */
#include "progression/ticket_refresh_controller.h"

#include <algorithm>

#include "data/config.h"
#include "progression/stored_time.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr engine::TimeSpan kTick = engine::TimeSpan::FromSeconds(1);

engine::TimeSpan Period() {
  return engine::TimeSpan::FromMinutes(ConfigManager::Configs.ticketTimer);
}

}  // namespace

void TicketRefreshController::Start() {
  CheckTimePassed();
  StartRoutine(UpdatePerSecond());
}

void TicketRefreshController::CheckTimePassed() {
  if (const auto stored = ReadStoredTime(TimeStamp::TICKETEXPIRE)) {
    MissionTimeExpire = *stored;
  } else {
    // An unreadable due time would leave the timer dead: a fresh period starts instead.
    MissionTimeExpire = StoreTimeFromNow(TimeStamp::TICKETEXPIRE, Period());
  }
  UpdateRemainTime();
  if (MissionTimeExpire < LocalNow()) HandleTimerExpired();
}

void TicketRefreshController::UpdateRemainTime() {
  TimeLeft = MissionTimeExpire - LocalNow();
}

// The new period runs from now, not from the old due time, so ten missed periods still give one
// ticket. MissionTimeExpire must move before UpdateRemainTime, or TimeLeft would stay at or below
// zero and expire again on the next tick.
void TicketRefreshController::HandleTimerExpired() {
  if (SaveMgr::SaveData) {
    SaveData& record = *SaveMgr::SaveData;
    if (record.Tickets < kMaxTickets &&
        ConfigManager::Configs.duelPanelLevel < record.CurrentLevel) {
      record.Tickets = std::min(kMaxTickets, record.Tickets + 1);
      SaveMgr::Save();
    }
  }
  MissionTimeExpire = StoreTimeFromNow(TimeStamp::TICKETEXPIRE, Period());
  UpdateRemainTime();
  OnTimerExpired.Raise();
}

engine::Routine TicketRefreshController::UpdatePerSecond() {
  while (true) {
    TimeLeft -= kTick;
    if (TimeLeft.totalSeconds() <= 0) HandleTimerExpired();
    co_await engine::WaitSeconds(1);
  }
}

}  // namespace game
