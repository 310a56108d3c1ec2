/*
 * Repairs a loaded record in place against fixed ranges and the content's tables, and gathers a
 * line of text for what it changed. SaveBounds::From takes from the content the sizes and types
 * that a record may refer to. BringIntoRange then passes the fields one after another to a
 * Corrections object, which replaces a faulty value and notes why, and says nothing of a valid
 * one. The lines stay in that object until the end, so the caller decides how to report them.
 */
#include "save/save_bounds.h"

#include <algorithm>
#include <cmath>
#include <set>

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
    // Built before the assignment so that the line shows the faulty value: Tickets at 7 gives
    // "Tickets 7 is outside 0 to 3; set to 3".
    lines_.push_back(std::string(name) + " " + Text(field) + " " + std::string(why) + "; set to " +
                     Text(fallback));
    field = fallback;
  }

  void AtLeastZero(std::string_view name, int& field) {
    Check(name, field, field >= 0, 0, "is negative");
  }

  // Negative values become 0 and values above `most` become `most`, so a counter that grew
  // too large keeps its progress.
  void Bounded(std::string_view name, int& field, int most) {
    AtLeastZero(name, field);
    // Judges the value that AtLeastZero has left, so one field gives at most one line. With a
    // limit of 999, -4 has become 0 and passes here, while 1200 becomes 999.
    Check(name, field, field <= most, most, "is above " + std::to_string(most));
  }

  void Bounded(std::string_view name, float& field, float most) {
    if (std::isfinite(field) && field >= 0 && field <= most) return;
    // NaN and the infinities carry no usable amount, so they become 0 and not the nearer end.
    // Finite values are clamped: with a limit of 100, 130 becomes 100 and -2 becomes 0.
    const float fallback = std::isfinite(field) ? std::clamp(field, 0.0f, most) : 0.0f;
    Note(std::string(name) + " " + std::to_string(field) + " is outside 0 to " +
         std::to_string(most) + "; set to " + std::to_string(fallback));
    field = fallback;
  }

  // Cuts a text to at most `longest` bytes without splitting a UTF-8 sequence.
  void Shortened(std::string_view name, std::string& text, std::size_t longest) {
    if (text.size() <= longest) return;
    // `cut` is the index of the first byte to drop. While that byte is a continuation byte
    // (10xxxxxx), the character before it would be split, so the cut moves back to the character's
    // first byte. With a limit of 32, 31 ASCII bytes followed by a two-byte character are cut to
    // 31 bytes, not 32.
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    Note(std::string(name) + " holds " + std::to_string(text.size()) + " bytes, more than " +
         std::to_string(longest) + "; cut to " + std::to_string(cut));
    text.resize(cut);
  }

  enum class Repeats { Keep, Drop };

  // Keeps the first `most` elements that are in `allowed` (repeats only when asked to);
  // falls back to `fallback` when nothing is left. Linear in the list, however long.
  template <class T>
  void KeepKnown(std::string_view name, std::vector<T>& list, const std::vector<T>& allowed,
                 Repeats repeats, const std::vector<T>& fallback, std::size_t most) {
    const std::set<T> known(allowed.begin(), allowed.end());
    std::set<T> seen;
    std::vector<T> kept;
    // With 1 and 2 allowed, Drop and a limit of 2, the list 9, 1, 1, 2 gives 1, 2: the 9 is
    // unknown, the second 1 is already in `seen`, and neither uses up a place.
    for (const T& value : list) {
      if (kept.size() == most) break;
      if (!known.contains(value)) continue;
      if (seen.insert(value).second || repeats == Repeats::Keep) kept.push_back(value);
    }
    // An empty fallback is how a caller says that an empty list is acceptable.
    if (kept.empty() && !fallback.empty()) kept = fallback;
    // Compared after the fallback, so a list that ends as it began is not reported.
    if (kept == list) return;
    lines_.push_back(std::string(name) + " held unknown, repeated or too many entries; " +
                     std::to_string(kept.size()) + " of " + std::to_string(list.size()) + " kept");
    list = std::move(kept);
  }

  void Note(std::string line) { lines_.push_back(std::move(line)); }
  // Moves the lines out, so it is called once, after the last check.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  static std::string Text(int value) { return std::to_string(value); }
  template <IntegerEnum E>
  static std::string Text(E value) {
    // Logged as its integer, the form in which the saved file holds it, so a value without a
    // declared name can be shown too.
    return std::to_string(static_cast<std::int32_t>(value));
  }

  std::vector<std::string> lines_;
};

template <class T>
bool Contains(const std::vector<T>& list, T value) {
  return std::ranges::find(list, value) != list.end();
}

void BringMissionsIntoRange(std::vector<PlayerMissionData>& held, int missionCount,
                            Corrections& fix) {
  const auto before = held.size();
  // Unknown missions go before the list is cut, so that they do not take the places of known ones.
  // With three missions in the content, the ids 7, 1, 2, 0 leave 1, 2, 0; cutting first would have
  // lost the 0.
  std::erase_if(held, [&](const PlayerMissionData& m) { return m.Id < 0 || m.Id >= missionCount; });
  if (held.size() > kHeldMissions) held.resize(kHeldMissions);
  if (held.size() != before) {
    fix.Note("PlayerMissionData held " + std::to_string(before) +
             " missions, some unknown or too many; " + std::to_string(held.size()) + " kept");
  }
  // Runs after the removals, so no correction is noted for a mission that is dropped anyway.
  for (PlayerMissionData& mission : held) {
    fix.Bounded("PlayerMissionData.Progress", mission.Progress, SavedRanges::kMostCount);
    fix.Bounded("PlayerMissionData.Reward", mission.Reward, SavedRanges::kMostCount);
  }
}

}  // namespace

// Copies the types into lists of its own, so the result stays usable without the content. The
// checks use these lists only for membership and size.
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
  using Ranges = SavedRanges;
  // A new record supplies the weapon and hat fallbacks, so they follow the defaults in SaveData
  // when those change.
  const SaveData fresh;
  Corrections fix;
  fix.Bounded("LaunchCount", save.LaunchCount, Ranges::kMostCount);
  fix.Bounded("CurrentLevel", save.CurrentLevel, Ranges::kMostChapter);
  fix.Bounded("CurrentSection", save.CurrentSection, Ranges::kMostSection);
  fix.Bounded("BestChapter", save.BestChapter, Ranges::kMostChapter);
  fix.Bounded("BestSection", save.BestSection, Ranges::kMostSection);
  fix.Bounded("TotalLevel", save.TotalLevel, Ranges::kMostCount);
  fix.Bounded("Attempts", save.Attempts, Ranges::kMostCount);
  fix.Bounded("CurrentHealth", save.CurrentHealth, Ranges::kMostHealth);
  fix.Bounded("CurrentArmor", save.CurrentArmor, Ranges::kMostHealth);
  fix.Bounded("ColorsSwitched", save.ColorsSwitched, Ranges::kMostCount);
  fix.Bounded("WeaponOffers", save.WeaponOffers, Ranges::kMostCount);
  fix.Bounded("HatOffers", save.HatOffers, Ranges::kMostCount);
  fix.Bounded("DuelOffers", save.DuelOffers, Ranges::kMostCount);
  fix.Bounded("DuelWins", save.DuelWins, Ranges::kMostCount);
  fix.Bounded("HealthUpgrade", save.HealthUpgrade, Ranges::kMostUpgrade);
  fix.Bounded("DamageUpgrade", save.DamageUpgrade, Ranges::kMostUpgrade);
  fix.Bounded("MoneyUpgrade", save.MoneyUpgrade, Ranges::kMostUpgrade);
  fix.Bounded("Currency", save.Currency, Ranges::kMostCount);
  // Both the field and its limit are floats, which selects the overload that also handles NaN and
  // infinity.
  fix.Bounded("UnlockProgress", save.UnlockProgress, Ranges::kMostUnlockProgress);
  fix.Shortened("Name", save.Name, Ranges::kLongestName);
  fix.Check("CurrentColor", save.CurrentColor,
            save.CurrentColor >= 0 && save.CurrentColor < bounds.paletteSize, 0,
            "is outside the palette");
  fix.Check("Tickets", save.Tickets, save.Tickets >= 0 && save.Tickets <= kMostTickets,
            std::clamp(save.Tickets, 0, kMostTickets), "is outside 0 to 3");
  // Repeated power-ups are how they stack; a repeated weapon or hat is a fault (it inflates
  // the owned count that the unlock offers compare with the table).
  using Repeats = Corrections::Repeats;
  // Having no power-ups is a normal state, hence the empty fallback.
  fix.KeepKnown("CurrentPowerUps", save.CurrentPowerUps, bounds.powerUps, Repeats::Keep, {},
                Ranges::kMostPowerUps);
  // Without repeats a valid list cannot outgrow the table, so the table's size as the limit cuts
  // nothing valid.
  fix.KeepKnown("UnlockedWeapons", save.UnlockedWeapons, bounds.weapons, Repeats::Drop,
                fresh.UnlockedWeapons, bounds.weapons.size());
  // Enumerations are read from the file as plain integers, so this may hold a value that no table
  // row has.
  fix.Check("CurrentWeapon", save.CurrentWeapon, Contains(bounds.weapons, save.CurrentWeapon),
            fresh.CurrentWeapon, "is not in the weapon table");
  fix.KeepKnown("UnlockedHats", save.UnlockedHats, bounds.hats, Repeats::Drop, fresh.UnlockedHats,
                bounds.hats.size());
  fix.Check("CurrentHat", save.CurrentHat, Contains(bounds.hats, save.CurrentHat), fresh.CurrentHat,
            "is not in the hat table");
  BringMissionsIntoRange(save.PlayerMissionData, bounds.missionCount, fix);
  return fix.Take();
}

}  // namespace game
