#include "save/save_bounds.h"

#include <algorithm>

#include "data/content/game_content.h"
#include "data/enum_names.h"
#include "save/record_json.h"

namespace game {
namespace {

class Corrections {
 public:
  // Sets `field` to `fallback` when `valid` is false.
  template <class T>
  void Check(std::string_view name, T& field, bool valid, T fallback, std::string_view why) {
    if (valid) return;
    lines_.push_back(std::string(name) + " " + Text(field) + " " + std::string(why) + "; set to " +
                     Text(fallback));
    field = fallback;
  }

  void AtLeastZero(std::string_view name, int& field) {
    Check(name, field, field >= 0, 0, "is negative");
  }

  enum class Repeats { Keep, Drop };

  // Keeps the elements that are in `allowed` (repeats only when asked to); falls back to
  // `fallback` when nothing is left.
  template <class T>
  void KeepKnown(std::string_view name, std::vector<T>& list, const std::vector<T>& allowed,
                 Repeats repeats, const std::vector<T>& fallback) {
    std::vector<T> kept;
    for (const T& value : list) {
      const bool known = std::ranges::find(allowed, value) != allowed.end();
      const bool repeated = std::ranges::find(kept, value) != kept.end();
      if (known && (repeats == Repeats::Keep || !repeated)) kept.push_back(value);
    }
    if (kept.empty() && !fallback.empty()) kept = fallback;
    if (kept == list) return;
    lines_.push_back(std::string(name) + " held unknown or repeated entries; " +
                     std::to_string(kept.size()) + " of " + std::to_string(list.size()) + " kept");
    list = std::move(kept);
  }

  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  static std::string Text(int value) { return std::to_string(value); }
  template <IntegerEnum E>
  static std::string Text(E value) {
    return std::to_string(static_cast<std::int32_t>(value));
  }

  std::vector<std::string> lines_;
};

template <class T>
bool Contains(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

void BringMissionsIntoRange(std::vector<PlayerMissionData>& held, int missionCount,
                            std::vector<std::string>& lines) {
  const auto before = held.size();
  std::erase_if(held, [&](const PlayerMissionData& m) { return m.Id < 0 || m.Id >= missionCount; });
  if (held.size() > kHeldMissions) held.resize(kHeldMissions);
  if (held.size() != before) {
    lines.push_back("PlayerMissionData held " + std::to_string(before) +
                    " missions, some unknown or too many; " + std::to_string(held.size()) +
                    " kept");
  }
}

}  // namespace

SaveBounds SaveBounds::From(const GameContent& content) {
  SaveBounds bounds;
  bounds.paletteSize = static_cast<int>(content.Tables.PlayerColorDb.Data.size());
  bounds.missionCount = static_cast<int>(content.Missions.size());
  for (const auto& weapon : content.Tables.WeaponDb.Data) bounds.weapons.push_back(weapon.Type);
  for (const auto& hat : content.Tables.CosmeticDb.Data) bounds.hats.push_back(hat.Type);
  for (const auto& card : content.Tables.PowerUpDb.Data) bounds.powerUps.push_back(card.Type);
  return bounds;
}

std::vector<std::string> BringIntoRange(SaveData& save, const SaveBounds& bounds) {
  const SaveData fresh;
  Corrections fix;
  fix.AtLeastZero("CurrentLevel", save.CurrentLevel);
  fix.AtLeastZero("CurrentSection", save.CurrentSection);
  fix.AtLeastZero("BestChapter", save.BestChapter);
  fix.AtLeastZero("BestSection", save.BestSection);
  fix.AtLeastZero("HealthUpgrade", save.HealthUpgrade);
  fix.AtLeastZero("DamageUpgrade", save.DamageUpgrade);
  fix.AtLeastZero("MoneyUpgrade", save.MoneyUpgrade);
  fix.AtLeastZero("Currency", save.Currency);
  fix.Check("CurrentColor", save.CurrentColor,
            save.CurrentColor >= 0 && save.CurrentColor < bounds.paletteSize, 0,
            "is outside the palette");
  fix.Check("Tickets", save.Tickets, save.Tickets >= 0 && save.Tickets <= kMostTickets,
            std::clamp(save.Tickets, 0, kMostTickets), "is outside 0 to 3");
  // Repeated power-ups are how they stack; a repeated weapon or hat is a fault (it inflates
  // the owned count that the unlock offers compare with the table).
  using Repeats = Corrections::Repeats;
  fix.KeepKnown("CurrentPowerUps", save.CurrentPowerUps, bounds.powerUps, Repeats::Keep, {});
  fix.KeepKnown("UnlockedWeapons", save.UnlockedWeapons, bounds.weapons, Repeats::Drop,
                fresh.UnlockedWeapons);
  fix.Check("CurrentWeapon", save.CurrentWeapon, Contains(bounds.weapons, save.CurrentWeapon),
            fresh.CurrentWeapon, "is not in the weapon table");
  fix.KeepKnown("UnlockedHats", save.UnlockedHats, bounds.hats, Repeats::Drop, fresh.UnlockedHats);
  fix.Check("CurrentHat", save.CurrentHat, Contains(bounds.hats, save.CurrentHat), fresh.CurrentHat,
            "is not in the hat table");
  std::vector<std::string> lines = fix.Take();
  BringMissionsIntoRange(save.PlayerMissionData, bounds.missionCount, lines);
  return lines;
}

}  // namespace game
