// The saved record's loader on arbitrary file contents: it must never crash, every value it
// keeps must be in range of the content, and what it keeps must survive a save and a reload.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "save/record_json.h"
#include "save/save_bounds.h"
#include "save/save_data.h"

namespace {

// The correction and the check both take their limits from here, so a kept value is judged by the
// same limits it was corrected to. The object is built on the first call and shared by every later
// input in the process.
const game::SaveBounds& Bounds() {
  static const game::SaveBounds bounds = [] {
    game::SaveBounds b;
    // With 8 colours, CurrentColor may be 0 to 7; 8 itself traps in CheckInRange, as mission id 18
    // does against the count below.
    b.paletteSize = 8;
    b.missionCount = 18;
    b.weapons = {game::WeaponType::SafetyFoil, game::WeaponType::Katana};
    b.hats = {game::HatTypes::None, game::HatTypes::Crown};
    b.powerUps = {game::PowerUpTypes::Damage, game::PowerUpTypes::Armor};
    return b;
  }();
  return bounds;
}

template <class T>
bool Contains(const std::vector<T>& list, T value) {
  for (const T& item : list) {
    if (item == value) return true;
  }
  return false;
}

// Traps at the first broken rule, because the fuzzer reports a crash as a finding. Unlike assert,
// the trap stays in builds that define NDEBUG.
void CheckInRange(const game::SaveData& save) {
  const game::SaveBounds& bounds = Bounds();
  // The unlocked lists must hold something, while the held missions and power-ups may be empty.
  const bool inRange =
      save.CurrentLevel >= 0 && save.CurrentSection >= 0 && save.CurrentColor >= 0 &&
      save.CurrentColor < bounds.paletteSize && Contains(bounds.weapons, save.CurrentWeapon) &&
      Contains(bounds.hats, save.CurrentHat) &&
      save.PlayerMissionData.size() <= static_cast<std::size_t>(game::kHeldMissions) &&
      !save.UnlockedWeapons.empty() && !save.UnlockedHats.empty();
  if (!inRange) __builtin_trap();
  for (const auto& mission : save.PlayerMissionData) {
    if (mission.Id < 0 || mission.Id >= bounds.missionCount) __builtin_trap();
  }
  for (const auto type : save.CurrentPowerUps) {
    if (!Contains(bounds.powerUps, type)) __builtin_trap();
  }
  // Every saved number in its range, so that the game's sums of them cannot overflow.
  using Ranges = game::SavedRanges;
  // The counters are listed by hand, so a new one is checked only once it is added here.
  const int counters[] = {save.LaunchCount, save.TotalLevel,     save.Attempts,
                          save.Currency,    save.ColorsSwitched, save.WeaponOffers,
                          save.HatOffers,   save.DuelOffers,     save.DuelWins};
  for (const int counter : counters) {
    if (counter < 0 || counter > Ranges::kMostCount) __builtin_trap();
  }
  const bool bounded =
      save.CurrentLevel <= Ranges::kMostChapter && save.BestChapter <= Ranges::kMostChapter &&
      save.CurrentSection <= Ranges::kMostSection && save.BestSection <= Ranges::kMostSection &&
      save.HealthUpgrade <= Ranges::kMostUpgrade && save.DamageUpgrade <= Ranges::kMostUpgrade &&
      save.MoneyUpgrade <= Ranges::kMostUpgrade && save.CurrentHealth <= Ranges::kMostHealth &&
      save.CurrentArmor <= Ranges::kMostHealth && save.Name.size() <= Ranges::kLongestName &&
      save.CurrentPowerUps.size() <= Ranges::kMostPowerUps && save.UnlockProgress >= 0 &&
      save.UnlockProgress <= Ranges::kMostUnlockProgress;
  if (!bounded) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input has no terminating zero, so its size has to travel with the pointer.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parse = game::ParseRecordText<game::SaveData>(text);
  // Text that yields no record is an ordinary outcome, not a finding.
  if (!parse.record) return 0;
  // Corrects the record in place; its result is dropped because a first pass may well have
  // corrections to make.
  game::BringIntoRange(*parse.record, Bounds());
  CheckInRange(*parse.record);
  // A record in range needs no second correction.
  if (!game::BringIntoRange(*parse.record, Bounds()).empty()) __builtin_trap();
  // The reloaded record is compared without another correction, so the written text alone must
  // bring back whatever the equality compares.
  const auto reloaded = game::ParseRecordText<game::SaveData>(game::RecordToText(*parse.record));
  if (!reloaded.record || !(*reloaded.record == *parse.record)) __builtin_trap();
  return 0;
}
