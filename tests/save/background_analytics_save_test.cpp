// The analytics bookkeeping goes through the saved record's writer: in a window its write and
// syncs leave the frame, a burst coalesces, it never takes the record's place in the queue,
// and a flush or going to the background waits for it; headless, it is on the disk when the
// save returns.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "save/background_save_fixture.h"
#include "save/finished_save_reporter.h"
#include "save/record_file.h"
#include "save/save_mgr.h"
#include "services/analytics_data.h"
#include "support/temp_folder.h"

namespace game {
namespace {

const std::string kAnalyticsFile = AnalyticsData::FileName();

// A disk whose every write of the bookkeeping takes a while.
class SlowStorage : public engine::Storage {
 public:
  using Storage::Storage;
  engine::Result<> WriteText(std::string_view name, std::string_view text) override {
    if (name == kAnalyticsFile) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return Storage::WriteText(name, text);
  }
};

class BackgroundAnalyticsSaveTest : public test_support::BackgroundSaveFixture {
 protected:
  BackgroundAnalyticsSaveTest() : BackgroundSaveFixture(kAnalyticsFile) {}

  // What a fresh start would read from the folder at this moment.
  int WatchedOnDisk() const {
    engine::Storage restarted(storage_.folder());
    return LoadRecordFile<AnalyticsData>(restarted, kAnalyticsFile)
        .value_or(AnalyticsData{})
        .RewardedWatched;
  }
  void SaveWatched(int watched) {
    data_.RewardedWatched = watched;
    data_.Save(storage_);
  }

  AnalyticsData data_;
};

TEST_F(BackgroundAnalyticsSaveTest, ASaveReturnsWhileTheDiskHoldsItsWrite) {
  storage_.Hold();
  SaveWatched(3);
  EXPECT_EQ(WatchedOnDisk(), 0);
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(WatchedOnDisk(), 3);
}

TEST_F(BackgroundAnalyticsSaveTest, SavesDuringAWriteCoalesceAndTheNewestLands) {
  storage_.Hold();
  SaveWatched(1);
  storage_.WaitForWrites(1);
  SaveWatched(2);
  SaveWatched(3);
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(storage_.writes(), 2);
  EXPECT_EQ(WatchedOnDisk(), 3);
  EXPECT_TRUE(log_.Lines().empty());
}

// Each file keeps its own place: a newer bookkeeping text must not replace the record waiting
// behind the write in flight.
TEST_F(BackgroundAnalyticsSaveTest, TheRecordAndTheBookkeepingWaitingTogetherBothLand) {
  storage_.Hold();
  SaveWatched(1);
  storage_.WaitForWrites(1);
  SaveMgr::SaveData->Currency = 77;
  SaveMgr::Save();
  SaveWatched(2);
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(CurrencyOnDisk(), 77);
  EXPECT_EQ(WatchedOnDisk(), 2);
  EXPECT_FALSE(SaveMgr::SaveFailure());
}

TEST_F(BackgroundAnalyticsSaveTest, FlushWaitsForTheWriteInFlight) {
  storage_.Hold();
  SaveWatched(5);
  std::thread disk = ReleaseSoonAfterTheWriteBegins();
  SaveMgr::Flush();
  EXPECT_EQ(WatchedOnDisk(), 5);
  disk.join();
}

TEST_F(BackgroundAnalyticsSaveTest, GoingToTheBackgroundWaitsForTheWriteInFlight) {
  engine::Engine engine;
  engine.AddSystem<FinishedSaveReporter>();
  storage_.Hold();
  SaveWatched(6);
  std::thread disk = ReleaseSoonAfterTheWriteBegins();
  engine.SetApplicationPaused(true);
  EXPECT_EQ(WatchedOnDisk(), 6);
  disk.join();
}

// The bookkeeping is best effort: its failure is logged, and the record's notice stays clear.
TEST_F(BackgroundAnalyticsSaveTest, AFailedWriteIsLoggedAndIsNoFailureOfTheRecord) {
  std::filesystem::create_directories(storage_.folder() / (kAnalyticsFile + ".tmp") / "blocked");
  SaveWatched(4);
  SaveMgr::Flush();
  EXPECT_FALSE(SaveMgr::SaveFailure());
  EXPECT_TRUE(log_.Contains("Unable to save data!\nException: "));
  EXPECT_EQ(WatchedOnDisk(), 0);
}

TEST_F(BackgroundAnalyticsSaveTest, LoadingReadsTheWriteInFlight) {
  storage_.Hold();
  SaveWatched(8);
  std::thread disk = ReleaseSoonAfterTheWriteBegins();
  const AnalyticsData loaded = AnalyticsData::Load(storage_);
  disk.join();
  EXPECT_EQ(loaded.RewardedWatched, 8);
}

TEST_F(BackgroundAnalyticsSaveTest, DeletingWaitsForTheWriteInFlightThatWouldBringTheFileBack) {
  storage_.Hold();
  SaveWatched(9);
  std::thread disk = ReleaseSoonAfterTheWriteBegins();
  AnalyticsData::Delete(storage_);
  disk.join();
  SaveMgr::Flush();
  EXPECT_FALSE(std::filesystem::exists(storage_.folder() / kAnalyticsFile));
}

// Headless runs write before the save returns, so their traces never hang on the writer.
TEST(InlineAnalyticsSaveTest, HeadlessTheSaveIsOnTheSlowDiskWhenItReturns) {
  test_support::TempFolder temp;
  SlowStorage storage(temp.path());
  engine::PreferenceStore preferences(storage);
  SaveMgr::Bind(storage, preferences, SaveBounds{});
  SaveMgr::WriteInBackground(false);
  AnalyticsData data;
  data.RewardedWatched = 12;
  data.Save(storage);
  engine::Storage restarted(temp.path());
  EXPECT_EQ(LoadRecordFile<AnalyticsData>(restarted, kAnalyticsFile)->RewardedWatched, 12);
  SaveMgr::Unbind();
}

}  // namespace
}  // namespace game
