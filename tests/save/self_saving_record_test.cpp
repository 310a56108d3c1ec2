/*
 * Checks how a record type built on SelfSavingRecord is saved, loaded and deleted, using a small
 * record made for the purpose. Its fields reach the file through VisitOwnFields, and a fixed clock
 * makes the saved timestamp predictable.
 */
#include "save/self_saving_record.h"

#include <gtest/gtest.h>

#include "platform/storage/storage_fixture.h"

namespace game {
namespace {

using test_support::ReadRawFile;
using test_support::WriteRawFile;

// The record passes itself to its base, which lets Load return a LaunchBook.
struct LaunchBook : SelfSavingRecord<LaunchBook> {
  int Launches = 0;
  std::vector<int> Milestones;

  friend bool operator==(const LaunchBook&, const LaunchBook&) = default;
};

// Removing const lets one template accept both a const record and one that can be changed, while
// other record types do not match. The order of the visits is the order of the keys in the file.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, LaunchBook>
void VisitOwnFields(Record& book, Visit&& visit) {
  visit("Launches", book.Launches);
  visit("Milestones", book.Milestones);
}

class SelfSavingRecordTest : public test_support::StorageFixture {
 protected:
  SelfSavingRecordTest() {
    engine::Clock::SetCurrent(std::make_shared<engine::SettableClock>(
        engine::DateTime::ParseGeneral("3/4/2026 5:06:07 PM").value()));
  }

  std::filesystem::path FilePath() const { return PathOf("LaunchBook.save"); }
  engine::LogCapture log_;
};

TEST_F(SelfSavingRecordTest, SavesUnderItsTypeNameWithTheTimestampFirst) {
  LaunchBook book;
  book.Launches = 3;
  book.Milestones = {5, 10};
  book.Save(storage_);
  EXPECT_EQ(ReadRawFile(FilePath()),
            R"({"Timestamp":"3/4/2026 5:06:07 PM","Launches":3,"Milestones":[5,10]})");
  EXPECT_EQ(LaunchBook::Load(storage_), book);
}

TEST_F(SelfSavingRecordTest, WithoutAFileLoadIsANewRecord) {
  EXPECT_EQ(LaunchBook::Load(storage_), LaunchBook{});
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SelfSavingRecordTest, AnUnreadableFileIsLoggedKeptAsideAndGivesANewRecord) {
  // Nothing has been saved yet, so the folder may not exist.
  std::filesystem::create_directories(storage_.folder());
  WriteRawFile(FilePath(), "{\"Launches\":");
  EXPECT_EQ(LaunchBook::Load(storage_), LaunchBook{});
  EXPECT_TRUE(log_.Contains("Failed to read JSON at filePath: " + FilePath().string()));
  EXPECT_EQ(ReadRawFile(PathOf("LaunchBook.save.unreadable-1")), "{\"Launches\":");
}

TEST_F(SelfSavingRecordTest, DeleteRemovesTheFile) {
  LaunchBook{}.Save(storage_);
  LaunchBook::Delete(storage_);
  EXPECT_FALSE(std::filesystem::exists(FilePath()));
  LaunchBook::Delete(storage_);  // no file: nothing to do
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
}  // namespace game
