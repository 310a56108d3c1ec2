/*
 * Checks a store of text values by key, kept in memory and saved as one JSON object in prefs.json
 * through Storage. Tests change values and then open a second store on the same Storage, to see
 * what reached the disk and not just memory. A file that cannot be read is moved to
 * prefs.json.corrupt and the store begins empty. A failed save keeps the new value in memory for
 * the next save, while text that is not UTF-8 is refused and changes nothing.
 */
#include "platform/storage/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/storage/storage_fixture.h"

namespace engine {
namespace {

using test_support::ReadRawFile;
using test_support::WriteRawFile;
using testing::HasSubstr;
namespace fs = std::filesystem;

using PreferenceStoreTest = test_support::StorageFixture;

TEST_F(PreferenceStoreTest, AbsentKeysReadAsAbsent) {
  const PreferenceStore store(storage_);
  EXPECT_FALSE(store.Has("TICKETEXPIRE"));
  EXPECT_EQ(store.Get("TICKETEXPIRE"), std::nullopt);
  // The file appears with the first change, so its absence is the normal state of a new player and
  // no error.
  EXPECT_FALSE(storage_.Exists("prefs.json"));  // reading writes nothing
}

TEST_F(PreferenceStoreTest, ValuesPersistAcrossInstances) {
  {
    PreferenceStore store(storage_);
    ASSERT_TRUE(store.Set("MISSIONEXPIREDTIME", "1/2/2026 3:04:05 PM"));
    ASSERT_TRUE(store.Set("TICKETEXPIRE", "first"));
    // Setting a key again replaces its value, and the later value is the one that is saved.
    ASSERT_TRUE(store.Set("TICKETEXPIRE", "second"));
    EXPECT_EQ(store.Get("TICKETEXPIRE"), "second");
  }
  const PreferenceStore reopened(storage_);
  EXPECT_EQ(reopened.Get("MISSIONEXPIREDTIME"), "1/2/2026 3:04:05 PM");
  EXPECT_EQ(reopened.Get("TICKETEXPIRE"), "second");
}

TEST_F(PreferenceStoreTest, FileIsAJsonObjectOfTexts) {
  PreferenceStore store(storage_);
  ASSERT_TRUE(store.Set("TICKETEXPIRE", "6/1/2026 12:00:00 PM"));
  const auto json = nlohmann::json::parse(ReadRawFile(PathOf("prefs.json")));
  EXPECT_EQ(json, nlohmann::json({{"TICKETEXPIRE", "6/1/2026 12:00:00 PM"}}));
}

TEST_F(PreferenceStoreTest, DeleteRemovesTheKeyForGood) {
  {
    PreferenceStore store(storage_);
    ASSERT_TRUE(store.Set("a", "1"));
    ASSERT_TRUE(store.Set("b", "2"));
    ASSERT_TRUE(store.Delete("a"));
    // Deleting an absent key counts as success, so callers need not check Has() first.
    ASSERT_TRUE(store.Delete("never there"));
    EXPECT_FALSE(store.Has("a"));
  }
  const PreferenceStore reopened(storage_);
  EXPECT_FALSE(reopened.Has("a"));
  EXPECT_EQ(reopened.Get("b"), "2");
}

class PreferenceStoreCorruptFile : public PreferenceStoreTest,
                                   public testing::WithParamInterface<const char*> {};

TEST_P(PreferenceStoreCorruptFile, IsKeptAsideAndTheStoreStartsEmpty) {
  const std::string corrupt = GetParam();
  {
    // A good history first, so that the backup holds something worth keeping.
    PreferenceStore store(storage_);
    ASSERT_TRUE(store.Set("TICKETEXPIRE", "good"));
    // The second write moves the first version to prefs.json.bak, which therefore holds "good"
    // while prefs.json holds "newer".
    ASSERT_TRUE(store.Set("TICKETEXPIRE", "newer"));
  }
  // Writing the file directly goes around Storage, so the backup is left as it was.
  WriteRawFile(PathOf("prefs.json"), corrupt);

  // The capture has to exist before the store is opened, or a warning logged while opening would
  // be missed.
  const LogCapture log;
  PreferenceStore store(storage_);
  EXPECT_FALSE(store.Has("TICKETEXPIRE"));
  EXPECT_TRUE(log.Contains(PathOf("prefs.json").string() + " cannot be read"));
  EXPECT_TRUE(log.Contains(PathOf("prefs.json.corrupt").string()));
  // The bytes are kept unchanged, so the damaged file can still be examined or repaired by hand.
  EXPECT_EQ(ReadRawFile(PathOf("prefs.json.corrupt")), corrupt);
  EXPECT_FALSE(fs::exists(PathOf("prefs.json")));

  // The damaged file has been moved away, so this write finds no previous version to back up and
  // leaves the old backup alone.
  ASSERT_TRUE(store.Set("MISSIONEXPIREDTIME", "fresh"));
  EXPECT_EQ(PreferenceStore(storage_).Get("MISSIONEXPIREDTIME"), "fresh");
  // The corrupt file never became the backup of the good one.
  EXPECT_THAT(ReadRawFile(PathOf("prefs.json.bak")), HasSubstr("good"));
}

// The cases fail at different stages: text that is not JSON, JSON cut short, an array instead of
// an object, a number where a text is needed, and a text with a byte that is not UTF-8.
INSTANTIATE_TEST_SUITE_P(Table, PreferenceStoreCorruptFile,
                         testing::Values("", "not json", "{\"TICKETEXPIRE\": \"cut off",
                                         "[\"TICKETEXPIRE\"]", "{\"TICKETEXPIRE\": 5}",
                                         "{\"TICKETEXPIRE\": \"\xff\"}"));

// What is not a regular file of a sensible size is kept aside like any unreadable file.
TEST_F(PreferenceStoreTest, AFileTooLargeOrNotAFileIsKeptAside) {
  // The fixture's data folder does not exist until something creates it, and neither a link nor a
  // plain file can be placed in a missing folder.
  fs::create_directories(storage_.folder());
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link to a device" : "too large");
    // The first round leaves its kept file behind, which would make the check in the second round
    // pass on its own. Removing a file that is absent is no error.
    fs::remove(PathOf("prefs.json.corrupt"));
    if (link) {
      // Reading /dev/zero never reaches an end, so a store that simply read the file would not
      // return.
      fs::create_symlink("/dev/zero", PathOf("prefs.json"));
    } else {
      // This is well-formed JSON with a text of 100,000 characters, so its size is the only ground
      // for turning it down.
      WriteRawFile(PathOf("prefs.json"), "{\"a\": \"" + std::string(100'000, 'x') + "\"}");
    }
    const LogCapture log;
    PreferenceStore store(storage_);
    EXPECT_FALSE(store.Has("a"));
    EXPECT_TRUE(log.Contains(PathOf("prefs.json").string() + " cannot be read"));
    // symlink_status looks at the link itself, so the check tells whether the link was moved and
    // not whether its target exists.
    EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf("prefs.json.corrupt"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(PathOf("prefs.json"))));
  }
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedAndChangesNothing) {
  PreferenceStore store(storage_);
  ASSERT_TRUE(store.Set("TICKETEXPIRE", "kept"));
  // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. In the key below, 0xc3 opens a two-byte
  // character that never ends.
  const Result<> refused = store.Set("TICKETEXPIRE", "\xff\xfe");
  ASSERT_FALSE(refused);
  EXPECT_THAT(refused.error(), HasSubstr(PathOf("prefs.json").string()));
  EXPECT_FALSE(store.Set("\xc3", "value"));
  EXPECT_EQ(store.Get("TICKETEXPIRE"), "kept");
  EXPECT_FALSE(store.Has("\xc3"));
  // The value is checked in memory above and on disk here, since a refusal must leave both as they
  // were.
  EXPECT_EQ(PreferenceStore(storage_).Get("TICKETEXPIRE"), "kept");
}

TEST_F(PreferenceStoreTest, FailedWriteKeepsTheValueForTheNextWrite) {
  PreferenceStore store(storage_);
  fs::create_directories(PathOf("prefs.json.tmp"));  // blocks the write's temporary file
  const Result<> failed = store.Set("TICKETEXPIRE", "pending");
  ASSERT_FALSE(failed);
  EXPECT_THAT(failed.error(), HasSubstr("prefs.json"));
  // Unlike refused text, a value whose save failed stays in the store, so the running game goes on
  // seeing it.
  EXPECT_EQ(store.Get("TICKETEXPIRE"), "pending");

  fs::remove(PathOf("prefs.json.tmp"));
  // Each save writes the whole set of values, so saving another key also carries the pending one
  // to disk.
  ASSERT_TRUE(store.Set("MISSIONEXPIREDTIME", "later"));
  const PreferenceStore reopened(storage_);
  EXPECT_EQ(reopened.Get("TICKETEXPIRE"), "pending");
  EXPECT_EQ(reopened.Get("MISSIONEXPIREDTIME"), "later");
}

// A game's own writer takes the whole file and speaks for the write; without one the store
// writes at once again.
TEST_F(PreferenceStoreTest, AWriterTakesTheWholeFileAndItsOutcomeIsTheChanges) {
  PreferenceStore store(storage_);
  std::vector<std::string> handedOver;
  store.WriteThrough([&](Storage& storage, std::string_view name, std::string text) -> Result<> {
    EXPECT_EQ(&storage, &storage_);
    EXPECT_EQ(name, PreferenceStore::kFileName);
    handedOver.push_back(std::move(text));
    // The store passes this outcome on as the result of Set(), with its text unchanged.
    return Failure{"the disk is full"};
  });
  const Result<> refused = store.Set("TICKETEXPIRE", "pending");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "the disk is full");
  ASSERT_EQ(handedOver.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(handedOver[0]), nlohmann::json({{"TICKETEXPIRE", "pending"}}));
  // While a writer is installed the store writes nothing itself, so no file appears when the
  // writer declines.
  EXPECT_FALSE(storage_.Exists("prefs.json"));

  // An empty function removes the writer. The next change then saves the value that the writer had
  // turned down.
  store.WriteThrough({});
  ASSERT_TRUE(store.Set("MISSIONEXPIREDTIME", "later"));
  const PreferenceStore reopened(storage_);
  EXPECT_EQ(reopened.Get("TICKETEXPIRE"), "pending");
  EXPECT_EQ(reopened.Get("MISSIONEXPIREDTIME"), "later");
}

}  // namespace
}  // namespace engine
