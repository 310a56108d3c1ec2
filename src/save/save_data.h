#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "data/enums.h"
#include "data/records.h"

namespace game {

// Everything the player owns or has reached. Defaults are those of a new record. The order of
// the fields is the order of the keys in the saved file (see VisitFields).
struct SaveData {
  int LaunchCount = 0;
  int CurrentLevel = 0;    // chapter in play
  int CurrentSection = 0;  // section reached in that chapter
  int BestChapter = 0;
  int BestSection = 0;
  int TotalLevel = 0;  // sections cleared over all play
  int Attempts = 0;    // restarts since the last cleared section
  int CurrentHealth = 0;
  int CurrentArmor = 0;
  std::vector<PowerUpTypes> CurrentPowerUps;  // taken this run, in order, repeats allowed
  std::vector<WeaponType> UnlockedWeapons{WeaponType::SafetyFoil};
  std::vector<game::PlayerMissionData> PlayerMissionData;
  WeaponType CurrentWeapon = WeaponType::SafetyFoil;
  std::vector<HatTypes> UnlockedHats{HatTypes::None};
  HatTypes CurrentHat = HatTypes::None;
  int CurrentColor = 0;  // position in the colour palette
  int ColorsSwitched = 0;
  int WeaponOffers = 0;
  int HatOffers = 0;
  std::string Name = "PLAYER";
  int DuelOffers = 0;
  int DuelWins = 0;
  int Tickets = 1;  // 0 to 3
  int HealthUpgrade = 0;
  int DamageUpgrade = 0;
  int MoneyUpgrade = 0;
  int Currency = 0;
  float UnlockProgress = 0;  // in steps of 0.5
  bool Vibrate = true;
  bool Sound = true;

  friend bool operator==(const SaveData&, const SaveData&) = default;
};

// Calls visit(key, field) for every field, in file order. One list serves writing and reading.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, SaveData>
void VisitFields(Record& r, Visit&& visit) {
  visit("LaunchCount", r.LaunchCount);
  visit("CurrentLevel", r.CurrentLevel);
  visit("CurrentSection", r.CurrentSection);
  visit("BestChapter", r.BestChapter);
  visit("BestSection", r.BestSection);
  visit("TotalLevel", r.TotalLevel);
  visit("Attempts", r.Attempts);
  visit("CurrentHealth", r.CurrentHealth);
  visit("CurrentArmor", r.CurrentArmor);
  visit("CurrentPowerUps", r.CurrentPowerUps);
  visit("UnlockedWeapons", r.UnlockedWeapons);
  visit("PlayerMissionData", r.PlayerMissionData);
  visit("CurrentWeapon", r.CurrentWeapon);
  visit("UnlockedHats", r.UnlockedHats);
  visit("CurrentHat", r.CurrentHat);
  visit("CurrentColor", r.CurrentColor);
  visit("ColorsSwitched", r.ColorsSwitched);
  visit("WeaponOffers", r.WeaponOffers);
  visit("HatOffers", r.HatOffers);
  visit("Name", r.Name);
  visit("DuelOffers", r.DuelOffers);
  visit("DuelWins", r.DuelWins);
  visit("Tickets", r.Tickets);
  visit("HealthUpgrade", r.HealthUpgrade);
  visit("DamageUpgrade", r.DamageUpgrade);
  visit("MoneyUpgrade", r.MoneyUpgrade);
  visit("Currency", r.Currency);
  visit("UnlockProgress", r.UnlockProgress);
  visit("Vibrate", r.Vibrate);
  visit("Sound", r.Sound);
}

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, game::PlayerMissionData>
void VisitFields(Record& r, Visit&& visit) {
  visit("Id", r.Id);
  visit("Progress", r.Progress);
  visit("Claimed", r.Claimed);
  visit("Reward", r.Reward);
}

}  // namespace game
