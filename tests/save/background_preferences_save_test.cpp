// The preference store's file goes through the saved record's writer once the store is bound:
// in a window a change returns while its write and syncs are still on the disk, reads see it
// at once, a burst coalesces, nothing is lost at exit or on going to the background, and a
// failure is logged just as a write at once logs it.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/storage/preference_store.h"
#include "save/background_save_fixture.h"
#include "save/feel_settings.h"
#include "save/finished_save_reporter.h"
#include "save/save_mgr.h"
#include "support/temp_folder.h"

namespace game {
namespace {

constexpr std::string_view kPreferencesFile = engine::PreferenceStore::kFileName;

const FeelSettings kQuietFeel{FeelLevel::Off, FeelLevel::Low, true, true};

}  // namespace

// Beside FeelSettings, where GoogleTest looks for it.
inline void PrintTo(const FeelSettings& feel, std::ostream* out) {
  *out << "shake " << static_cast<int>(feel.ScreenShake) << ", haptics "
       << static_cast<int>(feel.Haptics) << ", reduced motion " << feel.ReducedMotion
       << ", colour-blind palette " << feel.ColourBlindPalette;
}

namespace {

class BackgroundPreferencesSaveTest : public test_support::BackgroundSaveFixture {
 protected:
  BackgroundPreferencesSaveTest() : BackgroundSaveFixture(kPreferencesFile) {}

  // What a fresh start would read from the folder at this moment.
  std::optional<std::string> OnDisk(std::string_view key) const {
    engine::Storage restarted(storage_.folder());
    return engine::PreferenceStore(restarted).Get(key);
  }
  FeelSettings FeelOnDisk() const {
    engine::Storage restarted(storage_.folder());
    return ReadFeelSettings(engine::PreferenceStore(restarted));
  }
  std::filesystem::path BlockedTemporary() const {
    return PathOf(std::string(kPreferencesFile) + ".tmp");
  }
};

TEST_F(BackgroundPreferencesSaveTest, AChangeReturnsWhileTheDiskHoldsItsWriteAndReadsSeeIt) {
  storage_.Hold();
  SaveMgr::SetUpTimeStamp(TimeStamp::TICKETEXPIRE, "6/1/2026 12:00:00 PM");
  SaveMgr::SetFeel(kQuietFeel);
  EXPECT_EQ(SaveMgr::GetTimeStamp(TimeStamp::TICKETEXPIRE), "6/1/2026 12:00:00 PM");
  EXPECT_EQ(ReadFeelSettings(preferences_), kQuietFeel);
  EXPECT_EQ(OnDisk("TICKETEXPIRE"), std::nullopt);
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(OnDisk("TICKETEXPIRE"), "6/1/2026 12:00:00 PM");
  EXPECT_EQ(FeelOnDisk(), kQuietFeel);
}

TEST_F(BackgroundPreferencesSaveTest, ChangesDuringAWriteCoalesceAndTheNewestLands) {
  storage_.Hold();
  SaveMgr::SetUpTimeStamp(TimeStamp::TICKETEXPIRE, "first");
  storage_.WaitForWrites(1);
  // Five changes while the first is on the disk: the feel is four keys.
  SaveMgr::SetFeel(kQuietFeel);
  SaveMgr::SetUpTimeStamp(TimeStamp::MISSIONEXPIREDTIME, "last");
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(storage_.writes(), 2);
  EXPECT_EQ(OnDisk("TICKETEXPIRE"), "first");
  EXPECT_EQ(OnDisk("MISSIONEXPIREDTIME"), "last");
  EXPECT_EQ(FeelOnDisk(), kQuietFeel);
  EXPECT_TRUE(log_.Lines().empty());
}

// How the game waits for the writer before the process may end without warning.
struct Leaving {
  const char* name;
  std::function<void()> wait;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
  *out << leaving.name;
}

class PreferencesWrittenOnLeaving : public BackgroundPreferencesSaveTest,
                                    public ::testing::WithParamInterface<Leaving> {};

TEST_P(PreferencesWrittenOnLeaving, TheWriteInFlightLands) {
  storage_.Hold();
  SaveMgr::SetUpTimeStamp(TimeStamp::MISSIONEXPIREDTIME, "1/2/2026 3:04:05 PM");
  std::thread disk = ReleaseSoonAfterTheWriteBegins();
  GetParam().wait();
  EXPECT_EQ(OnDisk("MISSIONEXPIREDTIME"), "1/2/2026 3:04:05 PM");
  disk.join();
}

INSTANTIATE_TEST_SUITE_P(Table, PreferencesWrittenOnLeaving,
                         ::testing::Values(Leaving{"Exit", [] { SaveMgr::Flush(); }},
                                           Leaving{"Background",
                                                   [] {
                                                     engine::Engine engine;
                                                     engine.AddSystem<FinishedSaveReporter>();
                                                     engine.SetApplicationPaused(true);
                                                   }}),
                         [](const ::testing::TestParamInfo<Leaving>& info) {
                           return info.param.name;
                         });

TEST_F(BackgroundPreferencesSaveTest, AFailedWriteIsLoggedAsAWriteAtOnceLogsIt) {
  std::filesystem::create_directories(BlockedTemporary() / "blocked");
  SaveMgr::WriteInBackground(false);
  SaveMgr::SetUpTimeStamp(TimeStamp::TICKETEXPIRE, "at once");
  const std::vector<std::string> atOnce = log_.Lines();
  ASSERT_EQ(atOnce.size(), 1u);
  log_.Clear();

  SaveMgr::WriteInBackground(true);
  SaveMgr::SetUpTimeStamp(TimeStamp::TICKETEXPIRE, "in the background");
  SaveMgr::Flush();
  EXPECT_EQ(log_.Lines(), atOnce);
  EXPECT_FALSE(SaveMgr::SaveFailure());  // the record's notice is for the record alone

  // The change stayed in memory and goes out with the next one.
  std::filesystem::remove_all(BlockedTemporary());
  SaveMgr::SetUpTimeStamp(TimeStamp::MISSIONEXPIREDTIME, "later");
  SaveMgr::Flush();
  EXPECT_EQ(OnDisk("TICKETEXPIRE"), "in the background");
  EXPECT_EQ(OnDisk("MISSIONEXPIREDTIME"), "later");
}

}  // namespace
}  // namespace game
