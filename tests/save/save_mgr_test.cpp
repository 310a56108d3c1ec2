/*
 * Follows the saved record between memory and disk through SaveMgr, in the folder that the storage
 * fixture provides. Load tries the main file, then the backup, then starts a new record, and
 * unreadable files are kept under a numbered name; Save goes through a temporary file and keeps
 * the last failure visible. SaveMgr holds its record in static state, so the fixture binds it for
 * each test, and binding again stands for a restart. The remaining tests cover time stamps and
 * feel settings, which live in the preferences and not in the record.
 */
#include "save/save_mgr.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include "platform/storage/storage_fixture.h"
#include "save/record_json.h"
#include "save/save_test_support.h"

namespace game {
namespace {

using test_support::kNewRecordText;

using test_support::ReadRawFile;
using test_support::WriteRawFile;

// These limits must accept everything in Veteran(), such as colour 6 of 8, mission id 19 of 20,
// the Chainsaw and the Jason hat. Tightening one below those values would make Load repair the
// record and break the tests that expect it back unchanged.
SaveBounds TestBounds() {
  SaveBounds bounds;
  bounds.paletteSize = 8;
  bounds.missionCount = 20;
  bounds.weapons = {WeaponType::SafetyFoil, WeaponType::Katana, WeaponType::Chainsaw};
  bounds.hats = {HatTypes::None, HatTypes::Crown, HatTypes::Jason};
  bounds.powerUps = {PowerUpTypes::Damage, PowerUpTypes::Armor, PowerUpTypes::BigHead};
  return bounds;
}

class SaveMgrTest : public test_support::StorageFixture {
 protected:
  // The constructor body runs after the members are initialised, so preferences_ is ready here
  // although it is declared further down.
  SaveMgrTest() { SaveMgr::Bind(storage_, preferences_, TestBounds()); }

  std::filesystem::path SavePath() const { return PathOf(SaveMgr::kFileName); }
  // The name is spelled out, so a change of the backup's name on disk fails the tests.
  std::filesystem::path BackupPath() const { return PathOf("Save_release_v1.Data.bak"); }
  std::filesystem::path AsidePath(std::string_view name) const { return PathOf(name); }

  void WriteSave(std::string_view text) {
    // A test may place a file before any Save has run, so the folder may not exist yet. If it
    // does, this call changes nothing.
    std::filesystem::create_directories(storage_.folder());
    WriteRawFile(SavePath(), text);
  }
  void WriteBackup(std::string_view text) {
    std::filesystem::create_directories(storage_.folder());
    WriteRawFile(BackupPath(), text);
  }

  // Loads the record as a fresh start would.
  SaveData LoadFresh() {
    // Load leaves a record that is already in memory alone, so it takes this new binding to make
    // it read the files again.
    SaveMgr::Bind(storage_, preferences_, TestBounds());
    SaveMgr::Load();
    return SaveMgr::SaveData.value_or(SaveData{});
  }

  // A record whose values differ from a new one but lie inside TestBounds(). It loads without
  // repairs, and a fall back to the defaults shows up in a comparison. The doubled Damage checks
  // that repeated power-ups survive the file.
  static SaveData Veteran() {
    SaveData save;
    save.LaunchCount = 30;
    save.CurrentLevel = 4;
    save.CurrentSection = 2;
    save.TotalLevel = 33;
    save.Currency = 4200;
    save.UnlockedWeapons = {WeaponType::SafetyFoil, WeaponType::Chainsaw};
    save.CurrentWeapon = WeaponType::Chainsaw;
    save.UnlockedHats = {HatTypes::None, HatTypes::Jason};
    save.CurrentHat = HatTypes::Jason;
    save.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Damage};
    save.PlayerMissionData = {{3, 1, false, 120}, {7, 9, true, 300}, {19, 0, false, 80}};
    save.CurrentColor = 6;
    save.Name = "VETERAN";
    save.UnlockProgress = 2.5f;
    save.Sound = false;
    return save;
  }

  engine::PreferenceStore preferences_{storage_};
  engine::LogCapture log_;
};

// No Save is called here: the file on disk comes from Load itself. Comparing the exact text also
// fixes the order of the keys and the way values are written.
TEST_F(SaveMgrTest, FirstStartCreatesAndWritesTheNewRecordAtOnce) {
  SaveMgr::Load();
  ASSERT_TRUE(SaveMgr::SaveData.has_value());
  EXPECT_EQ(*SaveMgr::SaveData, SaveData{});
  EXPECT_EQ(ReadRawFile(SavePath()), kNewRecordText);
  EXPECT_EQ(SaveMgr::FilePath(), (storage_.folder() / "Save_release_v1.Data").string());
}

TEST_F(SaveMgrTest, LoadDoesNothingWhenARecordIsInMemory) {
  SaveMgr::Load();
  SaveMgr::SaveData->Currency = 77;
  // The file now says 5 while memory says 77, so the value left after the second Load tells
  // whether the file was read.
  WriteSave(R"({"Currency":5})");
  SaveMgr::Load();
  EXPECT_EQ(SaveMgr::SaveData->Currency, 77);
}

TEST_F(SaveMgrTest, EveryFieldSurvivesSaveAndLoad) {
  SaveMgr::Load();
  *SaveMgr::SaveData = Veteran();
  SaveMgr::Save();
  EXPECT_EQ(LoadFresh(), Veteran());
  // Range repairs are logged, so an empty log also shows that the record came back without one.
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveMgrTest, AFileWithSomeKeysKeepsTheOthersAtNewRecordValues) {
  WriteSave(R"({"Currency":900,"Name":"ZED","Unknown":[1,2]})");
  SaveData expected;
  expected.Currency = 900;
  expected.Name = "ZED";
  EXPECT_EQ(LoadFresh(), expected);
  // Reading is not one of the moments that save.
  EXPECT_EQ(ReadRawFile(SavePath()), R"({"Currency":900,"Name":"ZED","Unknown":[1,2]})");
}

TEST_F(SaveMgrTest, AnUnreadableFileIsKeptAsideAndThePreviousGoodFileIsLoaded) {
  // The backup holds the record and the main file holds text that cannot be parsed, so a result
  // equal to Veteran() can only come from the backup.
  WriteBackup(RecordToText(Veteran()));
  WriteSave("this is not JSON");
  EXPECT_EQ(LoadFresh(), Veteran());
  EXPECT_EQ(ReadRawFile(AsidePath("Save_release_v1.Data.unreadable-1")), "this is not JSON");
  EXPECT_TRUE(log_.Contains("Failed to read JSON at filePath: " + SaveMgr::FilePath()));
  EXPECT_TRUE(log_.Contains("the text is not valid JSON"));
  // The next save writes the record back without touching the good backup.
  SaveMgr::Save();
  EXPECT_EQ(ReadRawFile(SavePath()), RecordToText(Veteran()));
  EXPECT_EQ(ReadRawFile(BackupPath()), RecordToText(Veteran()));
}

TEST_F(SaveMgrTest, ATruncatedFileFallsBackOnThePreviousGoodFile) {
  SaveData older = Veteran();
  // The backup differs from the main file only here, 100 against 4200, which tells the two apart
  // after loading.
  older.Currency = 100;
  WriteBackup(RecordToText(older));
  const std::string text = RecordToText(Veteran());
  // Half of the text ends inside the JSON object, as after a write that was cut short.
  WriteSave(text.substr(0, text.size() / 2));
  EXPECT_EQ(LoadFresh(), older);
  EXPECT_TRUE(std::filesystem::exists(AsidePath("Save_release_v1.Data.unreadable-1")));
}

// The two files fail in different ways: the main file is valid JSON but an array, and the backup
// is cut off. Each is kept under its own name with its own number.
TEST_F(SaveMgrTest, WithNoReadableVersionANewRecordStartsAndNothingIsLost) {
  WriteSave("[1,2,3]");
  WriteBackup("{\"Currency\":");
  EXPECT_EQ(LoadFresh(), SaveData{});
  EXPECT_EQ(ReadRawFile(SavePath()), kNewRecordText);
  EXPECT_EQ(ReadRawFile(AsidePath("Save_release_v1.Data.unreadable-1")), "[1,2,3]");
  EXPECT_EQ(ReadRawFile(AsidePath("Save_release_v1.Data.bak.unreadable-1")), "{\"Currency\":");
  // One line for the main file and one for the backup.
  EXPECT_EQ(log_.Count("Failed to read JSON at filePath: "), 2);
  EXPECT_TRUE(log_.Contains("expected a JSON object, found array"));
}

TEST_F(SaveMgrTest, AnUnreadableFileWithoutBackupGivesANewRecordAndIsKept) {
  WriteSave("garbage");
  EXPECT_EQ(LoadFresh(), SaveData{});
  EXPECT_EQ(ReadRawFile(SavePath()), kNewRecordText);
  EXPECT_EQ(ReadRawFile(AsidePath("Save_release_v1.Data.unreadable-1")), "garbage");
  // A second bad file later does not replace the first one kept.
  WriteSave("more garbage");
  // The first load left a good new file, which the line above replaced with bad text. The name
  // ending in 1 is taken, so this copy gets 2.
  LoadFresh();
  EXPECT_EQ(ReadRawFile(AsidePath("Save_release_v1.Data.unreadable-1")), "garbage");
  EXPECT_EQ(ReadRawFile(AsidePath("Save_release_v1.Data.unreadable-2")), "more garbage");
}

// A missing main file does not by itself mean a first start; the backup is tried before a new
// record is made.
TEST_F(SaveMgrTest, AMissingFileWithABackupLoadsTheBackup) {
  WriteBackup(RecordToText(Veteran()));
  EXPECT_EQ(LoadFresh(), Veteran());
}

TEST_F(SaveMgrTest, ALeftoverTemporaryFromAKilledWriteIsIgnored) {
  SaveMgr::Load();
  *SaveMgr::SaveData = Veteran();
  SaveMgr::Save();
  // The temporary holds cut-off text beside a complete main file, and the main file must win.
  WriteRawFile(PathOf("Save_release_v1.Data.tmp"), "{\"Curr");
  EXPECT_EQ(LoadFresh(), Veteran());
}

TEST_F(SaveMgrTest, OutOfRangeValuesAreBroughtIntoRangeOnLoad) {
  WriteSave(
      R"({"CurrentLevel":-2,"CurrentSection":-7,"CurrentColor":99,"CurrentWeapon":15,)"
      R"("CurrentHat":-4,"PlayerMissionData":[{"Id":1},{"Id":500},{"Id":2},{"Id":3},{"Id":4}]})");
  const SaveData save = LoadFresh();
  EXPECT_EQ(save.CurrentLevel, 0);
  EXPECT_EQ(save.CurrentSection, 0);
  EXPECT_EQ(save.CurrentColor, 0);
  EXPECT_EQ(save.CurrentWeapon, WeaponType::SafetyFoil);
  EXPECT_EQ(save.CurrentHat, HatTypes::None);
  ASSERT_EQ(save.PlayerMissionData.size(), 3u);
  // Id 500 is dropped first, as there are only 20 missions, and then the list 1, 2, 3, 4 is cut to
  // three. With the cut first, only 1 and 2 would remain.
  EXPECT_EQ(save.PlayerMissionData[2].Id, 3);
  EXPECT_TRUE(log_.Contains("CurrentColor 99 is outside the palette; set to 0"));
}

TEST_F(SaveMgrTest, AFailedSaveIsLoggedAndKeepsTheRecord) {
  SaveMgr::Load();
  std::filesystem::remove_all(storage_.folder());
  // With a plain file at the folder's path nothing can be created below it, whatever permissions
  // the test runs with.
  WriteRawFile(storage_.folder(), "a file where the folder should be");
  SaveMgr::SaveData->Currency = 10;
  SaveMgr::Save();
  EXPECT_TRUE(log_.Contains("Unable to save data!\nException: "));
  EXPECT_EQ(SaveMgr::SaveData->Currency, 10);
}

// The run shows a notice while the last save failed; the trace records each failure with its
// cause; the last good file stays as it was; the next save that can write clears it all.
TEST_F(SaveMgrTest, AFailedSaveIsVisibleUntilSavingWorksAgain) {
  SaveMgr::Load();
  *SaveMgr::SaveData = Veteran();
  SaveMgr::Save();
  ASSERT_FALSE(SaveMgr::SaveFailure());
  const std::string good = ReadRawFile(SavePath());

  // A folder where the temporary file of the next write must go blocks every write.
  std::filesystem::create_directories(PathOf("Save_release_v1.Data.tmp/blocked"));
  // Started after the good save, so the capture holds only what the failing save reports.
  engine::Trace::Capture trace;
  SaveMgr::SaveData->Currency = 1;
  SaveMgr::Save();
  ASSERT_TRUE(SaveMgr::SaveFailure());
  EXPECT_NE(SaveMgr::SaveFailure()->find("Save_release_v1.Data.tmp"), std::string::npos);
  ASSERT_EQ(trace.events(), std::vector<std::string>{"SaveFailed"});
  // The trace and SaveFailure() carry the same text, so the notice and the trace cannot disagree
  // about the cause.
  EXPECT_EQ(trace.lines()[0]["reason"], *SaveMgr::SaveFailure());
  // The write fails at the temporary file, before the main file is replaced.
  EXPECT_EQ(ReadRawFile(SavePath()), good);
  EXPECT_EQ(SaveMgr::SaveData->Currency, 1);

  // Clearing the obstacle alone does not reset the failure; the successful Save that follows does.
  std::filesystem::remove_all(PathOf("Save_release_v1.Data.tmp"));
  SaveMgr::Save();
  EXPECT_FALSE(SaveMgr::SaveFailure());
  EXPECT_EQ(LoadFresh().Currency, 1);
}

// A write killed before its rename leaves "<file>.tmp"; the next start removes it.
TEST_F(SaveMgrTest, TheNextStartRemovesTheLeftoverTemporary) {
  WriteSave(RecordToText(Veteran()));
  WriteRawFile(PathOf("Save_release_v1.Data.tmp"), "{\"Curr");
  EXPECT_EQ(LoadFresh(), Veteran());
  EXPECT_FALSE(std::filesystem::exists(PathOf("Save_release_v1.Data.tmp")));
}

TEST_F(SaveMgrTest, GetTimeStampOnAFreshInstallStoresTheEarliestTime) {
  EXPECT_EQ(SaveMgr::GetTimeStamp(TimeStamp::MISSIONEXPIREDTIME), "1/1/0001 12:00:00 AM");
  EXPECT_EQ(preferences_.Get("MISSIONEXPIREDTIME"), "1/1/0001 12:00:00 AM");
  // The second call reads what the first stored and writes nothing.
  std::filesystem::remove(PathOf("prefs.json"));
  EXPECT_EQ(SaveMgr::GetTimeStamp(TimeStamp::MISSIONEXPIREDTIME), "1/1/0001 12:00:00 AM");
  EXPECT_FALSE(std::filesystem::exists(PathOf("prefs.json")));
  // Asking for one time stamp does not store the others.
  EXPECT_FALSE(preferences_.Has("TICKETEXPIRE"));
}

TEST_F(SaveMgrTest, TimeStampsAreKeptUnderTheirNamesApartFromTheRecord) {
  SaveMgr::SetUpTimeStamp(TimeStamp::TICKETEXPIRE, "12/23/2026 3:07:09 PM");
  EXPECT_EQ(SaveMgr::GetTimeStamp(TimeStamp::TICKETEXPIRE), "12/23/2026 3:07:09 PM");
  EXPECT_EQ(preferences_.Get("TICKETEXPIRE"), "12/23/2026 3:07:09 PM");
  // Time stamps work without a loaded record and do not cause one to be written.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveMgrTest, FeelSettingsSurviveARestartApartFromTheRecord) {
  const FeelSettings chosen{FeelLevel::Low, FeelLevel::Off, true, true};
  SaveMgr::SetFeel(chosen);
  // A second store over the same folder has to get the values from disk, not from the first
  // store's memory.
  engine::PreferenceStore restarted(storage_);
  SaveMgr::Bind(storage_, restarted, TestBounds());
  EXPECT_EQ(SaveMgr::Feel(), chosen);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveMgrTest, AnUnreadableFeelValueKeepsItsDefaultAndSaysWhich) {
  // This value is not accepted, so ScreenShake stays at Full, while the valid ReducedMotion beside
  // it is still read.
  ASSERT_TRUE(preferences_.Set("ScreenShake", "9"));
  ASSERT_TRUE(preferences_.Set("ReducedMotion", "1"));
  SaveMgr::Bind(storage_, preferences_, TestBounds());
  EXPECT_EQ(SaveMgr::Feel().ScreenShake, FeelLevel::Full);
  EXPECT_TRUE(SaveMgr::Feel().ReducedMotion);
  // Feel() was called twice but one line is logged: a bad value is not reported again at each
  // read.
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("ScreenShake"), std::string::npos);
}

// Low means half strength. Reduced motion forces the shake to 0 even at Full, while haptics at Low
// still give 0.5 with it on.
TEST(FeelScale, ReducedMotionStillsEveryShakeButNotTheHaptics) {
  EXPECT_EQ(ShakeScale({FeelLevel::Low, FeelLevel::Full, false, false}), 0.5f);
  EXPECT_EQ(ShakeScale({FeelLevel::Full, FeelLevel::Full, true, false}), 0.0f);
  EXPECT_EQ(HapticsScale({FeelLevel::Full, FeelLevel::Low, true, false}), 0.5f);
}

}  // namespace
}  // namespace game
