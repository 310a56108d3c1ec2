// Saves written by the background writer: the record as it stood at Save(), a burst of saves
// coalesced with the newest landing, nothing lost at a flush, failures reported on the main
// thread, and the last good file safe while a write is in flight.
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include "platform/storage/preference_store.h"
#include "save/background_save_fixture.h"
#include "save/finished_save_reporter.h"
#include "save/record_file.h"
#include "save/save_mgr.h"
#include "save/save_test_support.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using test_support::ReadRawFile;

class BackgroundSaveTest : public test_support::BackgroundSaveFixture {
 protected:
  BackgroundSaveTest() : BackgroundSaveFixture(SaveMgr::kFileName) {}

  void SaveCurrency(int currency) {
    SaveMgr::SaveData->Currency = currency;
    SaveMgr::Save();
  }
  // The first write of the record was the new record's, at loading.
  std::thread ReleaseSoonAfterTheNextWriteBegins() { return ReleaseSoonAfterTheWriteBegins(2); }
};

TEST_F(BackgroundSaveTest, SavesDuringAWriteCoalesceAndTheNewestRecordLands) {
  const int writesBefore = storage_.writes();
  storage_.Hold();
  SaveCurrency(1);
  storage_.WaitForWrites(writesBefore + 1);
  SaveCurrency(2);
  SaveCurrency(3);
  // Changed after the last save: not part of what was saved.
  SaveMgr::SaveData->Currency = 4;
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(storage_.writes() - writesBefore, 2);
  EXPECT_EQ(CurrencyOnDisk(), 3);
  EXPECT_FALSE(SaveMgr::SaveFailure());
}

TEST_F(BackgroundSaveTest, ABurstOfSavesEndsWithTheLastOneOnDisk) {
  for (int currency = 1; currency <= 200; ++currency) SaveCurrency(currency);
  SaveMgr::Flush();
  EXPECT_EQ(CurrencyOnDisk(), 200);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(BackgroundSaveTest, FlushWaitsForTheWriteInFlight) {
  storage_.Hold();
  SaveCurrency(55);
  std::thread disk = ReleaseSoonAfterTheNextWriteBegins();
  SaveMgr::Flush();
  EXPECT_EQ(CurrencyOnDisk(), 55);
  disk.join();
}

TEST_F(BackgroundSaveTest, AWriterEndingFinishesWhatWasHandedOver) {
  engine::Storage slow(temp_.path() / "other");
  {
    SaveWriter writer;
    writer.Submit({&slow, "first.txt", "one"});
    writer.Submit({&slow, "last.txt", "two"});
  }
  EXPECT_EQ(ReadRawFile(slow.folder() / "last.txt"), "two");
}

TEST_F(BackgroundSaveTest, AFailedWriteIsReportedOnlyWhenItIsDelivered) {
  // A folder where the temporary file of the next write must go blocks every write.
  std::filesystem::create_directories(PathOf("Save_release_v1.Data.tmp/blocked"));
  engine::Trace::Capture trace;
  storage_.Hold();
  SaveCurrency(9);
  EXPECT_FALSE(SaveMgr::SaveFailure());
  storage_.Release();
  SaveMgr::Flush();
  ASSERT_TRUE(SaveMgr::SaveFailure());
  EXPECT_NE(SaveMgr::SaveFailure()->find("Save_release_v1.Data.tmp"), std::string::npos);
  EXPECT_TRUE(log_.Contains("Unable to save data!\nException: " + *SaveMgr::SaveFailure()));
  ASSERT_EQ(trace.events(), std::vector<std::string>{"SaveFailed"});
  EXPECT_EQ(trace.lines()[0]["reason"], *SaveMgr::SaveFailure());
  EXPECT_EQ(CurrencyOnDisk(), 0);

  std::filesystem::remove_all(PathOf("Save_release_v1.Data.tmp"));
  SaveCurrency(10);
  SaveMgr::Flush();
  EXPECT_FALSE(SaveMgr::SaveFailure());
  EXPECT_EQ(CurrencyOnDisk(), 10);
}

TEST_F(BackgroundSaveTest, AFinishedWriteIsReportedAtTheEndOfAFrame) {
  engine::Engine engine;
  engine.AddSystem<FinishedSaveReporter>();
  std::filesystem::create_directories(PathOf("Save_release_v1.Data.tmp/blocked"));
  storage_.Hold();
  SaveCurrency(5);
  engine.Tick(1.0 / 60.0);
  EXPECT_FALSE(SaveMgr::SaveFailure());
  storage_.Release();
  // The write ends on the writer's time; the frames keep coming until it is reported.
  for (int frame = 0; frame < 2000 && !SaveMgr::SaveFailure(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.Tick(1.0 / 60.0);
  }
  EXPECT_TRUE(SaveMgr::SaveFailure());
}

TEST_F(BackgroundSaveTest, GoingToTheBackgroundWaitsForTheWriteInFlight) {
  engine::Engine engine;
  engine.AddSystem<FinishedSaveReporter>();
  storage_.Hold();
  SaveCurrency(66);
  std::thread disk = ReleaseSoonAfterTheNextWriteBegins();
  engine.SetApplicationPaused(true);
  EXPECT_EQ(CurrencyOnDisk(), 66);
  disk.join();
}

// The process dies while the writer is part way through: the next start finds the last good
// record, with the half-written temporary beside it.
TEST_F(BackgroundSaveTest, ACrashDuringABackgroundWriteLeavesTheLastGoodRecord) {
  SaveCurrency(700);
  SaveMgr::Flush();
  storage_.Hold();
  SaveCurrency(800);
  storage_.WaitForWrites(3);
  test_support::WriteRawFile(PathOf("Save_release_v1.Data.tmp"), "{\"Curr");
  EXPECT_EQ(CurrencyOnDisk(), 700);
  storage_.Release();
  SaveMgr::Flush();
  EXPECT_EQ(CurrencyOnDisk(), 800);
}

TEST_F(BackgroundSaveTest, LoadingAgainReadsTheWriteInFlight) {
  storage_.Hold();
  SaveCurrency(31);
  std::thread disk = ReleaseSoonAfterTheNextWriteBegins();
  SaveMgr::SaveData.reset();
  SaveMgr::Load();
  disk.join();
  EXPECT_EQ(SaveMgr::SaveData->Currency, 31);
}

}  // namespace
}  // namespace game
