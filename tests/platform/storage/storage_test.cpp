/*
 * Checks the file layer that keeps named files inside one data folder. A write goes to a temporary
 * file, which then takes the place of the real one, while the previous version becomes the backup;
 * tests block or imitate single stages of this to see what survives. Others cover appending from
 * several threads, names that would leave the folder, the choice of the data folder, and the
 * limits on what may be read. Errors come back as Result values that name the file concerned.
 */
#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/storage_fixture.h"

namespace engine {
namespace {

using test_support::ReadRawFile;
using test_support::WriteRawFile;
using testing::HasSubstr;
namespace fs = std::filesystem;

using StorageTest = test_support::StorageFixture;

TEST_F(StorageTest, WriteCreatesTheFolderAndReadsBack) {
  EXPECT_FALSE(storage_.Exists("Save.Data"));
  ASSERT_TRUE(storage_.WriteText("Save.Data", "{\"Currency\":5}"));
  EXPECT_TRUE(storage_.Exists("Save.Data"));
  const Result<std::string> text = storage_.ReadText("Save.Data");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(text.value(), "{\"Currency\":5}");
}

TEST_F(StorageTest, WriteReplacesAndKeepsThePreviousVersionAsBackup) {
  ASSERT_TRUE(storage_.WriteText("Save.Data", "first"));
  // The first write has no earlier version to keep, so there is no backup yet.
  EXPECT_FALSE(storage_.Exists(Storage::BackupName("Save.Data")));
  ASSERT_TRUE(storage_.WriteText("Save.Data", "second"));
  ASSERT_TRUE(storage_.WriteText("Save.Data", "third"));
  EXPECT_EQ(storage_.ReadText("Save.Data").value(), "third");
  // The backup goes back one step only: after "first", "second" and "third" it holds "second", and
  // "first" is gone.
  EXPECT_EQ(storage_.ReadText("Save.Data.bak").value(), "second");
  EXPECT_FALSE(fs::exists(PathOf("Save.Data.tmp")));
}

TEST_F(StorageTest, InterruptedWriteLeavesTheLastGoodFileAndTheNextWriteSucceeds) {
  ASSERT_TRUE(storage_.WriteText("Save.Data", "good"));
  // A crash after the temporary was written but before it was renamed.
  WriteRawFile(PathOf("Save.Data.tmp"), "half-writ");
  // Reading looks at the real name alone, so a half-written temporary does no harm.
  EXPECT_EQ(storage_.ReadText("Save.Data").value(), "good");

  // The leftover temporary is overwritten instead of blocking the write, and the backup comes from
  // the real file, not from the broken leftover.
  ASSERT_TRUE(storage_.WriteText("Save.Data", "better"));
  EXPECT_EQ(storage_.ReadText("Save.Data").value(), "better");
  EXPECT_EQ(storage_.ReadText("Save.Data.bak").value(), "good");
  EXPECT_FALSE(fs::exists(PathOf("Save.Data.tmp")));
}

TEST_F(StorageTest, FailedWriteNamesTheFileAndKeepsTheOldOne) {
  ASSERT_TRUE(storage_.WriteText("Save.Data", "good"));
  // Nothing can be created where a folder of that name stands.
  fs::create_directory(PathOf("Save.Data.tmp"));
  const Result<> written = storage_.WriteText("Save.Data", "lost");
  ASSERT_FALSE(written);
  // The error names the temporary, which is the path that actually failed.
  EXPECT_THAT(written.error(), HasSubstr(PathOf("Save.Data.tmp").string()));
  EXPECT_EQ(storage_.ReadText("Save.Data").value(), "good");
  // A write that fails at the temporary stage has not yet touched the file or made a backup.
  EXPECT_FALSE(storage_.Exists("Save.Data.bak"));
}

TEST_F(StorageTest, FailedReplaceLeavesNoTemporaryBehind) {
  // A folder standing where the file should be cannot be replaced, once the temporary is written.
  fs::create_directories(PathOf("Save.Data/inside"));
  // Here the temporary can be written and the failure comes at the replacement, so the temporary
  // has to be cleaned up again.
  const Result<> written = storage_.WriteText("Save.Data", "text");
  ASSERT_FALSE(written);
  EXPECT_THAT(written.error(), HasSubstr(PathOf("Save.Data").string()));
  EXPECT_FALSE(fs::exists(PathOf("Save.Data.tmp")));
  EXPECT_TRUE(fs::exists(PathOf("Save.Data/inside")));
}

TEST_F(StorageTest, ReadOfAMissingFileNamesIt) {
  const Result<std::string> text = storage_.ReadText("Missing.save");
  ASSERT_FALSE(text);
  EXPECT_THAT(text.error(), HasSubstr(PathOf("Missing.save").string()));
}

TEST_F(StorageTest, NamesMayHoldSubfolders) {
  // Missing folders within the name are created too, not just the data folder itself.
  ASSERT_TRUE(storage_.WriteText("records/AnalyticsData.save", "{}"));
  EXPECT_EQ(ReadRawFile(PathOf("records/AnalyticsData.save")), "{}");
}

TEST_F(StorageTest, DeleteRemovesTheFileAndItsBackup) {
  ASSERT_TRUE(storage_.WriteText("AnalyticsData.save", "1"));
  // The second write creates the backup, which gives Delete() two files to remove.
  ASSERT_TRUE(storage_.WriteText("AnalyticsData.save", "2"));
  ASSERT_TRUE(storage_.Delete("AnalyticsData.save"));
  EXPECT_FALSE(storage_.Exists("AnalyticsData.save"));
  EXPECT_FALSE(storage_.Exists("AnalyticsData.save.bak"));
  EXPECT_TRUE(storage_.Delete("AnalyticsData.save"));  // already gone
}

TEST_F(StorageTest, AppendLineAddsLinesAndRefusesLineBreaks) {
  ASSERT_TRUE(storage_.AppendLine("events.jsonl", "{\"a\":1}"));
  ASSERT_TRUE(storage_.AppendLine("events.jsonl", "{\"b\":2}"));
  EXPECT_EQ(ReadRawFile(PathOf("events.jsonl")), "{\"a\":1}\n{\"b\":2}\n");
  // Appending changes the file in place and keeps no previous version, unlike WriteText.
  EXPECT_FALSE(storage_.Exists(Storage::BackupName("events.jsonl")));

  // A line break inside the text would turn one record into two, so the whole line is refused and
  // none of it is written.
  const Result<> broken = storage_.AppendLine("events.jsonl", "one\ntwo");
  ASSERT_FALSE(broken);
  EXPECT_THAT(broken.error(), HasSubstr(PathOf("events.jsonl").string()));
  EXPECT_FALSE(storage_.AppendLine("../outside.jsonl", "{}"));
  EXPECT_EQ(ReadRawFile(PathOf("events.jsonl")), "{\"a\":1}\n{\"b\":2}\n");
}

// Each line starts and ends with the number of its writer, so a line mixed from two threads shows
// in its length or in its two ends.
TEST_F(StorageTest, LinesAppendedFromSeveralThreadsNeverInterleave) {
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  const std::string kPadding(300, 'x');
  // Creating the folder beforehand leaves appending as the only thing the threads compete over.
  fs::create_directories(storage_.folder());
  {
    // Each jthread joins when destroyed, so leaving this block waits for the writers before the
    // file is read.
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kThreads; ++writer) {
      writers.emplace_back([&, writer] {
        const std::string line = std::to_string(writer) + kPadding + std::to_string(writer);
        for (int i = 0; i < kLines; ++i) ASSERT_TRUE(storage_.AppendLine("log.jsonl", line));
      });
    }
  }
  std::istringstream text(ReadRawFile(PathOf("log.jsonl")));
  int lines = 0;
  for (std::string line; std::getline(text, line); ++lines) {
    // A whole line is 300 characters of padding and two digits, 302 in all. This holds while
    // writer numbers have one digit, so kThreads may not go above 10.
    ASSERT_EQ(line.size(), kPadding.size() + 2) << line;
    ASSERT_EQ(line.front(), line.back()) << line;
  }
  // Four writers with 200 lines each make 800, so a lost line is noticed as well as a mixed one.
  EXPECT_EQ(lines, kThreads * kLines);
}

TEST_F(StorageTest, RenameMovesAFile) {
  ASSERT_TRUE(storage_.WriteText("a.json", "text"));
  ASSERT_TRUE(storage_.Rename("a.json", "b.json"));
  EXPECT_FALSE(storage_.Exists("a.json"));
  EXPECT_EQ(storage_.ReadText("b.json").value(), "text");
  // The first rename moved a.json away, so renaming it again has no source and must fail.
  EXPECT_FALSE(storage_.Rename("a.json", "c.json"));
}

class StorageNameEscape : public StorageTest, public testing::WithParamInterface<std::string> {};

TEST_P(StorageNameEscape, IsRefusedEverywhere) {
  const std::string& name = GetParam();
  // Where an accepted "../outside.txt" or "sub/../../outside.txt" would land.
  const fs::path outside = temp_.path() / "outside.txt";
  // A real file waits where an escaping name would lead, so reading, deleting or overwriting it
  // would be seen.
  WriteRawFile(outside, "untouched");
  ASSERT_TRUE(storage_.WriteText("a.json", "kept"));

  const Result<> written = storage_.WriteText(name, "escaped");
  ASSERT_FALSE(written);
  EXPECT_THAT(written.error(), HasSubstr("Refusing file name"));
  EXPECT_FALSE(storage_.ReadText(name));
  EXPECT_FALSE(storage_.Exists(name));
  EXPECT_FALSE(storage_.Delete(name));
  // Both names of a rename are checked, since either one could reach out of the folder. Below,
  // a.json still holds its text, so neither refusal moved or replaced anything.
  EXPECT_FALSE(storage_.Rename("a.json", name));
  EXPECT_FALSE(storage_.Rename(name, "a.json"));
  EXPECT_EQ(storage_.ReadText("a.json").value(), "kept");
  EXPECT_EQ(ReadRawFile(outside), "untouched");
}

// Some names climb out of the folder or are absolute, "a/.." comes back to the folder itself, and
// "sub/" ends without a file name. The last needs its length of 3, because a string built from the
// literal alone would stop at the zero byte and become plain "a".
INSTANTIATE_TEST_SUITE_P(Table, StorageNameEscape,
                         testing::Values("../outside.txt", "sub/../../outside.txt", "..", "a/..",
                                         "/tmp/outside.txt", "", "sub/", std::string("a\0b", 3)));

// Sets an environment variable, or clears it, for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, because the pointer from getenv refers to the
    // environment and may not survive setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    // An empty optional means that the variable was not set before, which differs from being set
    // to an empty text, so it is removed again.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept and the destructor uses it again, so the name must outlive the
  // object; the string literals passed here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StorageFolder, FlagThenXdgDataHomeThenHome) {
  // The variables belong to the whole process, so each is put back at the end. Guards are
  // destroyed in reverse order, which lets two for the same variable nest and still restore the
  // first value.
  ScopedEnvironment dataHome("XDG_DATA_HOME", "/xdg");
  ScopedEnvironment home("HOME", "/home/player");
  // A folder given by the caller is used as it stands, without the "riposte" part that is added to
  // the two environment defaults.
  EXPECT_EQ(Storage::ResolveFolder(fs::path("/given")).value(), fs::path("/given"));
  EXPECT_EQ(Storage::ResolveFolder({}).value(), fs::path("/xdg/riposte"));
  {
    // A relative value is passed over in favour of HOME and gives no error.
    ScopedEnvironment relative("XDG_DATA_HOME", "relative/dir");  // ignored, as XDG says
    EXPECT_EQ(Storage::ResolveFolder({}).value(), fs::path("/home/player/.local/share/riposte"));
  }
  ScopedEnvironment noDataHome("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(Storage::ResolveFolder({}).value(), fs::path("/home/player/.local/share/riposte"));
  ScopedEnvironment noHome("HOME", nullptr);
  const Result<fs::path> none = Storage::ResolveFolder({});
  ASSERT_FALSE(none);
  // With neither variable to go by there is no default folder, and the message points the user to
  // the flag.
  EXPECT_THAT(none.error(), HasSubstr("--data-dir"));
}

// Only a regular file below the limit is read: anything else is refused at once, without
// blocking on a FIFO or reading a device that never ends.
TEST_F(StorageTest, ReadsOnlyRegularFilesBelowTheLimit) {
  ASSERT_TRUE(storage_.WriteText("big.json", std::string(2000, 'x')));
  fs::create_directory(PathOf("folder.json"));
  fs::create_symlink("/dev/zero", PathOf("zero.json"));
  // Opening a FIFO for reading normally waits for a writer, and none exists here, so a plain read
  // would hang the test.
  ASSERT_EQ(::mkfifo(PathOf("fifo.json").c_str(), 0600), 0);
  struct Case {
    std::string name;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"big.json", "it is larger than 1000 bytes"},
      {"zero.json", "it is not a regular file"},
      {"fifo.json", "it is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<std::string> text = storage_.ReadText(c.name, 1000);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error(), "Could not read " + PathOf(c.name).string() + ": " + c.fault);
  }
  // A folder is checked apart from the table because only its failure matters here, not the
  // wording.
  EXPECT_FALSE(storage_.ReadText("folder.json", 1000));
  // The limit is inclusive: 2000 bytes pass a limit of 2000, while the same file failed above with
  // a limit of 1000.
  EXPECT_EQ(storage_.ReadText("big.json", 2000).value().size(), 2000u);
}

TEST_F(StorageTest, TheLeftoverOfAnInterruptedWriteIsRemoved) {
  ASSERT_TRUE(storage_.WriteText("Save.Data", "good"));
  WriteRawFile(PathOf("Save.Data.tmp"), "half a wri");
  // Only the temporary goes; the finished file beside it keeps its contents.
  ASSERT_TRUE(storage_.RemoveLeftoverTemporary("Save.Data"));
  EXPECT_FALSE(fs::exists(PathOf("Save.Data.tmp")));
  EXPECT_EQ(storage_.ReadText("Save.Data").value(), "good");
  EXPECT_TRUE(storage_.RemoveLeftoverTemporary("Save.Data"));  // none left is no failure
}

}  // namespace
}  // namespace engine
