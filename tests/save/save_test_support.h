#pragma once

#include <ostream>
#include <string_view>

#include "save/record_json.h"
#include "save/save_data.h"

namespace test_support {

// The exact file of a new record.
inline constexpr std::string_view kNewRecordText =
    R"({"LaunchCount":0,"CurrentLevel":0,"CurrentSection":0,"BestChapter":0,"BestSection":0,)"
    R"("TotalLevel":0,"Attempts":0,"CurrentHealth":0,"CurrentArmor":0,"CurrentPowerUps":[],)"
    R"("UnlockedWeapons":[1],"PlayerMissionData":[],"CurrentWeapon":1,"UnlockedHats":[0],)"
    R"("CurrentHat":0,"CurrentColor":0,"ColorsSwitched":0,"WeaponOffers":0,"HatOffers":0,)"
    R"("Name":"PLAYER","DuelOffers":0,"DuelWins":0,"Tickets":1,"HealthUpgrade":0,)"
    R"("DamageUpgrade":0,"MoneyUpgrade":0,"Currency":0,"UnlockProgress":0.0,"Vibrate":true,)"
    R"("Sound":true})";
}  // namespace test_support

namespace game {

// Beside SaveData, where GoogleTest looks for it: failed comparisons show the record as its
// saved text.
inline void PrintTo(const SaveData& save, std::ostream* out) {
  *out << RecordToText(save);
}

}  // namespace game
