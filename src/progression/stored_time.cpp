/*
 * Keeps due times as preference text, written with ToGeneralString and read back with
 * ParseGeneral, so both sides must keep to that one format; LocalNow supplies the clock.
 */
#include "progression/stored_time.h"

#include "platform/engine/clock.h"
#include "save/save_mgr.h"

namespace game {

std::optional<engine::DateTime> ReadStoredTime(TimeStamp key) {
  return engine::DateTime::ParseGeneral(SaveMgr::GetTimeStamp(key));
}

engine::DateTime StoreTimeFromNow(TimeStamp key, engine::TimeSpan length) {
  const engine::DateTime due = LocalNow() + length;
  SaveMgr::SetUpTimeStamp(key, due.ToGeneralString());
  return due;
}

engine::DateTime LocalNow() {
  return engine::Clock::Current().Now();
}

}  // namespace game
