/*
 * Checks the text form of a saved record in both directions: records become text through
 * RecordToText, and ParseRecordText turns text back into a record. A parse yields an optional
 * record, a failure message and the names of mistyped fields, so the tests can tell a rejected
 * text from one that was read with some fields left at their defaults. Where a test reads the
 * record, it first asserts that there is one, since reading an empty optional is undefined.
 */
#include "save/record_json.h"
#include "save/save_data.h"

#include <gtest/gtest.h>

#include "save/save_test_support.h"

namespace game {
namespace {

using test_support::kNewRecordText;

// A record with every field away from its default.
SaveData EveryFieldSet() {
  // A field added to SaveData needs a non-default value here too; left at its default, it would
  // pass the round trip even if it were never written.
  SaveData save;
  save.LaunchCount = 11;
  save.CurrentLevel = 3;
  save.CurrentSection = 4;
  save.BestChapter = 2;
  save.BestSection = 6;
  save.TotalLevel = 40;
  save.Attempts = 2;
  save.CurrentHealth = 85;
  save.CurrentArmor = 35;
  // The repeated Damage shows that duplicates and order survive, as they would not in a set.
  save.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Damage, PowerUpTypes::Armor};
  save.UnlockedWeapons = {WeaponType::SafetyFoil, WeaponType::Katana};
  save.PlayerMissionData = {{2, 5, false, 100}, {17, 1, true, 250}};
  save.CurrentWeapon = WeaponType::Katana;
  save.UnlockedHats = {HatTypes::None, HatTypes::Crown};
  save.CurrentHat = HatTypes::Crown;
  save.CurrentColor = 5;
  save.ColorsSwitched = 3;
  save.WeaponOffers = 7;
  save.HatOffers = 1;
  // Quotes need escaping in JSON and the ë takes two bytes in UTF-8, so both must come back
  // unchanged.
  save.Name = "Zoë \"Z\" <b>";
  save.DuelOffers = 9;
  save.DuelWins = 4;
  save.Tickets = 3;
  save.HealthUpgrade = 5;
  save.DamageUpgrade = 6;
  save.MoneyUpgrade = 7;
  save.Currency = 12345;
  save.UnlockProgress = 1.5f;
  save.Vibrate = false;
  save.Sound = false;
  return save;
}

TEST(RecordJson, NewRecordIsWrittenExactly) {
  EXPECT_EQ(RecordToText(SaveData{}), kNewRecordText);
}

TEST(RecordJson, EveryFieldSurvivesARoundTrip) {
  const SaveData original = EveryFieldSet();
  const auto parse = ParseRecordText<SaveData>(RecordToText(original));
  ASSERT_TRUE(parse.record.has_value()) << parse.failure;
  EXPECT_EQ(*parse.record, original);
  EXPECT_TRUE(parse.mistyped.empty());
}

TEST(RecordJson, AbsentKeysKeepNewRecordValues) {
  const auto parse = ParseRecordText<SaveData>(R"({"Currency":250,"CurrentLevel":2})");
  ASSERT_TRUE(parse.record.has_value());
  SaveData expected;
  expected.Currency = 250;
  expected.CurrentLevel = 2;
  EXPECT_EQ(*parse.record, expected);
}

TEST(RecordJson, UnknownKeysAreIgnored) {
  const auto parse = ParseRecordText<SaveData>(R"({"Gems":9,"Tickets":2,"Nested":{"a":[1]}})");
  ASSERT_TRUE(parse.record.has_value());
  EXPECT_EQ(parse.record->Tickets, 2);
  EXPECT_TRUE(parse.mistyped.empty());
}

TEST(RecordJson, MistypedFieldsKeepNewRecordValuesAndAreNamed) {
  const auto parse = ParseRecordText<SaveData>(
      R"({"Currency":"lots","CurrentLevel":1.5,"UnlockedWeapons":[1,"x"],"Sound":0,)"
      R"("LaunchCount":99999999999,"DuelWins":3,"PlayerMissionData":[{"Id":"?","Reward":5}]})");
  ASSERT_TRUE(parse.record.has_value());
  const SaveData& save = *parse.record;
  EXPECT_EQ(save.Currency, 0);
  EXPECT_EQ(save.CurrentLevel, 0);
  // One bad element, "x", discards the whole list, the valid 1 included.
  EXPECT_EQ(save.UnlockedWeapons, SaveData{}.UnlockedWeapons);
  EXPECT_TRUE(save.Sound);
  EXPECT_EQ(save.LaunchCount, 0);
  EXPECT_EQ(save.DuelWins, 3);
  ASSERT_EQ(save.PlayerMissionData.size(), 1u);
  // Inside a list of objects the fault stays local: the bad Id falls back to 0, Reward keeps its
  // 5, and the list is not named as mistyped.
  EXPECT_EQ(save.PlayerMissionData[0], (PlayerMissionData{0, 0, false, 5}));
  // The names do not follow the order of the text, where Currency comes first.
  EXPECT_EQ(parse.mistyped, (std::vector<std::string>{"LaunchCount", "CurrentLevel",
                                                      "UnlockedWeapons", "Currency", "Sound"}));
}

// A tool that writes every number as a decimal must not reset the progress it holds.
TEST(RecordJson, DecimalsWithoutAFractionAreIntegers) {
  const auto parse = ParseRecordText<SaveData>(
      R"({"LaunchCount":5.0,"TotalLevel":1e3,"CurrentArmor":-2.0,"Currency":2147483648.0})");
  ASSERT_TRUE(parse.record.has_value());
  EXPECT_EQ(parse.record->LaunchCount, 5);
  EXPECT_EQ(parse.record->TotalLevel, 1000);
  EXPECT_EQ(parse.record->CurrentArmor, -2);
  // 2147483648.0 has no fraction but is one above the largest 32-bit int, so it counts as
  // mistyped.
  EXPECT_EQ(parse.mistyped, (std::vector<std::string>{"Currency"}));
}

TEST(RecordJson, TextThatIsNotARecordIsRejected) {
  // The first three are not complete JSON; the last four are valid JSON but not objects.
  for (const std::string_view text :
       {"", "not json", "{\"Currency\":1", "[1,2,3]", "42", "\"PLAYER\"", "null"}) {
    const auto parse = ParseRecordText<SaveData>(text);
    EXPECT_FALSE(parse.record.has_value()) << text;
    EXPECT_FALSE(parse.failure.empty()) << text;
  }
}

TEST(RecordJson, ATruncatedFileIsRejected) {
  const std::string text = RecordToText(EveryFieldSet());
  for (std::size_t length : {std::size_t{1}, text.size() / 2, text.size() - 1}) {
    EXPECT_FALSE(ParseRecordText<SaveData>(text.substr(0, length)).record.has_value()) << length;
  }
}

TEST(RecordJson, FloatsAreWrittenInTheirShortestForm) {
  SaveData save;
  save.UnlockProgress = 0.1f;
  // The comma after 0.1 matters: without it, a longer form such as 0.10000000149 would match too.
  EXPECT_NE(RecordToText(save).find(R"("UnlockProgress":0.1,)"), std::string::npos);
}

TEST(RecordJson, InvalidUtf8InTheNameDoesNotStopTheSave) {
  SaveData save;
  save.Name = "bad\xff";
  const auto parse = ParseRecordText<SaveData>(RecordToText(save));
  ASSERT_TRUE(parse.record.has_value());
  EXPECT_EQ(parse.record->Name.substr(0, 3), "bad");
}

}  // namespace
}  // namespace game
