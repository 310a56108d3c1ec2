// Hostile files handed to the whole program as a player or an attacker could: damaged or
// forged saves, broken content, malformed scripts, and files that are not files at all. Each
// gives its documented outcome: a save is brought into range or kept aside and replaced, a
// content fault exits with status 3 and a script fault with status 2, each with one line
// naming the file and the fault, and nothing is ever lost or crashes.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run.h"
#include "save/record_json.h"
#include "save/save_data.h"
#include "save/save_mgr.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using test_support::ReadRawFile;
using test_support::TempFolder;
using test_support::WriteRawFile;

// The folder comes from a macro set by the build, so the tests do not depend on where they are
// started.
const fs::path kFixtures = RIPOSTE_TEST_FIXTURES;

// What one run of the program gives back to a test.
struct Outcome {
  int status = 0;
  std::string errors;  // the program's own lines on stderr ("riposte: ..."), not the log's
};

// Keeps the lines that begin with the program's prefix and drops the rest, so that a test can
// compare the whole result with one expected line.
std::string OwnLines(const std::string& written) {
  std::string own;
  std::size_t start = 0;
  while (start < written.size()) {
    // A last line without a newline makes find return npos; min turns that into the end of the
    // text.
    const std::size_t end = std::min(written.find('\n', start), written.size());
    // 9 is the length of the prefix, its space included.
    if (written.compare(start, 9, "riposte: ") == 0)
      own += written.substr(start, end - start) + "\n";
    // Steps over the newline. After an unfinished last line this is one past the size, which ends
    // the loop.
    start = end + 1;
  }
  return own;
}

// Gives each test a temporary folder with places for the save and the content. Neither place is
// created here: a test prepares what it needs, and a test about faults can then see that no save
// has appeared. Play runs the real program on these folders and SavedRecord reads back what it
// wrote.
class HostileFilesTest : public ::testing::Test {
 protected:
  fs::path DataFolder() const { return temp_.path() / "data"; }
  fs::path SavePath() const { return DataFolder() / SaveMgr::kFileName; }
  fs::path ContentFolder() const { return temp_.path() / "content"; }

  // Runs the game headless for a few frames on the data folder, plus `flags`.
  Outcome Play(std::vector<std::string> flags) {
    std::vector<std::string> arguments = {"riposte", "--headless", "--frames",
                                          "3",       "--data-dir", DataFolder().string()};
    // The extra flags go in before any pointer is taken, because growing the vector may move the
    // strings that argv points into.
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStderr();
    // Runs inside the test's own process, so a crash or an endless read would stop the test
    // program itself.
    const int status = app::Run(static_cast<int>(argv.size()), argv.data());
    return {status, OwnLines(::testing::internal::GetCapturedStderr())};
  }

  // The shipped content in a folder of its own, where a test may replace a file.
  fs::path CopyOfContent() {
    // With no options given, fs::copy creates the target folder and copies the files directly
    // inside the source, not those in its subfolders.
    fs::copy(RIPOSTE_CONTENT_DIR, ContentFolder());
    return ContentFolder();
  }

  SaveData SavedRecord() const {
    // Read with the program's own parser, so this also shows that the saved text is a valid
    // record.
    const RecordParse<SaveData> parse = ParseRecordText<SaveData>(ReadRawFile(SavePath()));
    EXPECT_TRUE(parse.record) << parse.failure;
    // A function that returns a value cannot use ASSERT, so after a failed parse the test goes on
    // with a default record.
    return parse.record.value_or(SaveData{});
  }

  TempFolder temp_;
};

// One damaged save and what must hold after a run on it.
struct HostileSave {
  std::string fixture;
  std::function<void(const SaveData&)> expect;  // on the record the run saved
};

TEST_F(HostileFilesTest, ASaveOutOfEveryRangeIsBroughtIntoRangeAndKeepsItsProgress) {
  using Ranges = SavedRanges;
  const std::vector<HostileSave> cases = {
      {"launch_count_at_int_max.Data",
       [](const SaveData& s) {
         // A count that wrapped past the top of int would turn up negative here.
         EXPECT_GT(s.LaunchCount, 0);
         EXPECT_EQ(s.TotalLevel, 40);
         EXPECT_EQ(s.CurrentLevel, 3);
       }},
      {"counters_at_int_max.Data",
       [](const SaveData& s) {
         // At least the limit, not equal to it like the counters below, so a launch counted on top
         // of the limit is allowed.
         EXPECT_GE(s.LaunchCount, Ranges::kMostCount);
         EXPECT_EQ(s.TotalLevel, Ranges::kMostCount);
         EXPECT_EQ(s.Currency, Ranges::kMostCount);
         EXPECT_EQ(s.CurrentLevel, Ranges::kMostChapter);
         EXPECT_EQ(s.HealthUpgrade, Ranges::kMostUpgrade);
       }},
      {"mission_progress_at_int_max.Data",
       [](const SaveData& s) {
         // Guards the index below. Inside a lambda ASSERT leaves only the lambda, so the remaining
         // cases still run.
         ASSERT_FALSE(s.PlayerMissionData.empty());
         EXPECT_LE(s.PlayerMissionData[0].Progress, Ranges::kMostCount);
         EXPECT_LE(s.PlayerMissionData[0].Reward, Ranges::kMostCount);
       }},
      {"launch_count_decimal.Data",
       [](const SaveData& s) {
         EXPECT_EQ(s.LaunchCount, 6);
         EXPECT_EQ(s.TotalLevel, 40);
       }},
      {"unlock_progress_huge.Data",
       [](const SaveData& s) { EXPECT_EQ(s.UnlockProgress, Ranges::kMostUnlockProgress); }},
      {"name_too_long.Data",
       [](const SaveData& s) { EXPECT_EQ(s.Name, std::string(Ranges::kLongestName, 'N')); }},
      {"many_power_ups.Data",
       [](const SaveData& s) { EXPECT_LE(s.CurrentPowerUps.size(), Ranges::kMostPowerUps); }},
      {"many_repeated_weapons.Data",
       [](const SaveData& s) { EXPECT_EQ(s.UnlockedWeapons, SaveData{}.UnlockedWeapons); }},
  };
  for (const HostileSave& c : cases) {
    SCOPED_TRACE(c.fixture);
    // A fresh folder for each case, so that nothing written by the run before can be mistaken for
    // this one's result.
    fs::remove_all(DataFolder());
    fs::create_directories(DataFolder());
    fs::copy_file(kFixtures / "saves" / c.fixture, SavePath());
    const Outcome outcome = Play({});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // Checks the record on disk after the run, which is what the next launch would load.
    c.expect(SavedRecord());
  }
}

// What cannot be read as a record is kept aside, byte for byte, and a new record starts.
TEST_F(HostileFilesTest, AnUnreadableSaveIsKeptAsideAndANewRecordStarts) {
  // Each entry makes the save in its own way. The large one is 2 x 1048576 = 2097152 spaces before
  // a valid {}, so its size is the fault and not its text. Reading the device would never reach an
  // end, and opening a FIFO for reading normally blocks until something writes to it, so these two
  // would hang a program that simply opened the path.
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
      {"a number too large for a double",
       [](const fs::path& save) {
         fs::copy_file(kFixtures / "saves" / "number_too_large.Data", save);
       }},
      {"larger than any record",
       [](const fs::path& save) { WriteRawFile(save, std::string(2u << 20, ' ') + "{}"); }},
      {"a link to a device that never ends",
       [](const fs::path& save) { fs::create_symlink("/dev/zero", save); }},
      {"a FIFO", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(DataFolder());
    fs::create_directories(DataFolder());
    make(SavePath());
    const fs::path aside = DataFolder() / "Save_release_v1.Data.unreadable-1";
    const Outcome outcome = Play({});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // symlink_status looks at the entry itself. For the link this shows that the link was moved
    // aside, without following it to the device.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    // The new record has seen one launch, the run just made.
    EXPECT_EQ(SavedRecord().LaunchCount, 1);
  }
}

struct HostileContent {
  std::string replaces;  // the content file
  std::function<void(const fs::path&)> make;
  // May contain {content}, which stands for the content folder, as its path is known only when the
  // test runs.
  std::string fault;  // the line after "riposte: "
};

// Returns a maker that puts the named fixture in place of a content file. The name is captured by
// value because the maker is called long after this function has returned.
std::function<void(const fs::path&)> Fixture(const std::string& name) {
  return [name](const fs::path& file) {
    // copy_file refuses to overwrite by default, so the shipped file has to go first.
    fs::remove(file);
    fs::copy_file(kFixtures / "content" / name, file);
  };
}

TEST_F(HostileFilesTest, BrokenContentStopsWithStatusThreeAndOneLineBeforeAnythingIsSaved) {
  // Each row breaks one file and expects the exact message: the file, the path of the value inside
  // it, and the range it must lie in. The last row writes 5 x 1048576 = 5242880 spaces before a
  // valid {}, above the limit of 4194304 bytes named in its message.
  const std::vector<HostileContent> cases = {
      {"enemies.json", Fixture("enemies_number_too_large.json"),
       "enemies.json: $: not readable JSON: number overflow parsing '1e400'"},
      {"enemies.json", Fixture("enemies_gold_drop_overflows_a_kill.json"),
       "enemies.json: $.Enemies[0].GoldDrop: must lie in [-1000000, 1000000]"},
      {"enemies.json", Fixture("enemies_max_health_overflows_scaling.json"),
       "enemies.json: $.Enemies[0].MaxHealth: must lie in [-1000000, 1000000]"},
      {"enemies.json", Fixture("enemies_damage_overflows.json"),
       "enemies.json: $.Enemies[0].Damage: must lie in [-1000000, 1000000]"},
      {"enemies.json", Fixture("enemies_scale_zero.json"),
       "enemies.json: $.Enemies[0].Scale: must lie in [0.01, 100]"},
      {"enemies.json", Fixture("enemies_scale_negative.json"),
       "enemies.json: $.Enemies[0].Scale: must lie in [0.01, 100]"},
      {"stages.json", Fixture("stages_size_beyond_physics.json"),
       "stages.json: $.Stages[0].Size[0]: must lie in [-1000, 1000]"},
      {"stages.json", Fixture("stages_negative_floor_thickness.json"),
       "stages.json: $.Stages[0].FloorThickness: must lie in [0.01, 100]"},
      {"chapters.json",
       [](const fs::path& file) {
         // A link can be made only where no file has the name.
         fs::remove(file);
         fs::create_symlink("/dev/zero", file);
       },
       "chapters.json: $: Could not read {content}/chapters.json: it is not a regular file"},
      {"weapons.json",
       [](const fs::path& file) { WriteRawFile(file, std::string(5u << 20, ' ') + "{}"); },
       "weapons.json: $: Could not read {content}/weapons.json: it is larger than 4194304 bytes"},
  };
  const fs::path content = CopyOfContent();
  for (const HostileContent& c : cases) {
    SCOPED_TRACE(c.fault);
    const fs::path file = content / c.replaces;
    // Kept in memory so that the file can be put back after the run; the cases share one copy of
    // the content.
    const std::string shipped = ReadRawFile(file);
    c.make(file);
    std::string fault = c.fault;
    if (const auto at = fault.find("{content}"); at != std::string::npos) {
      // 9 is the length of {content}.
      fault.replace(at, 9, content.string());
    }
    const Outcome outcome = Play({"--content", content.string()});
    EXPECT_EQ(outcome.status, 3);
    // Comparing the whole text also proves that there was exactly one such line.
    EXPECT_EQ(outcome.errors, "riposte: " + fault + "\n");
    // The data folder is never cleared in this loop, so a save left by any earlier case would show
    // here too.
    EXPECT_FALSE(fs::exists(SavePath()));
    // The file may now be a link to the device. Without removing it first, the shipped text would
    // be written through the link and the link would stay for the next case.
    fs::remove(file);
    WriteRawFile(file, shipped);
  }
}

TEST_F(HostileFilesTest, AMalformedScriptStopsWithStatusTwoAndItsLineBeforeAnythingIsSaved) {
  // Each row is a script and the fault expected after its path, with the number of the line at
  // fault. The raw string in the NUL row expects the four characters \x00, so the message spells
  // the byte out and is not cut short by it. The long event name is shown as its first 48
  // characters and three dots.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"move_far_outside_the_window.txt",
       "line 2: move at 2e38 -2e38 lies outside the 540x960 window"},
      {"press_not_a_number.txt", R"(line 1: press needs numbers, found "nan" "200")"},
      {"move_infinite.txt", R"(line 2: move needs numbers, found "270" "inf")"},
      {"nul_in_an_event.txt", R"(line 1: unknown event "pre\x00ss")"},
      {"long_line.txt", "line 1: unknown event \"" + std::string(48, 'x') + "...\""},
  };
  for (const auto& [fixture, fault] : cases) {
    SCOPED_TRACE(fixture);
    const fs::path script = kFixtures / "scripts" / fixture;
    const Outcome outcome = Play({"--input", script.string()});
    EXPECT_EQ(outcome.status, 2);
    // The script is named by its full path, exactly as it was given to --input.
    EXPECT_EQ(outcome.errors, "riposte: " + script.string() + ": " + fault + "\n");
    // No run before this one may have saved either, since the folder is shared by the cases.
    EXPECT_FALSE(fs::exists(SavePath()));
  }
}

// A data folder that cannot be written: the game plays on, says so once, and exits 0.
TEST_F(HostileFilesTest, ADataFolderThatIsAFileWarnsOnceAndPlaysOn) {
  // Takes the name of the data folder for a plain file, so that creating the folder must fail.
  WriteRawFile(DataFolder(), "not a folder");
  const Outcome outcome = Play({});
  EXPECT_EQ(outcome.status, 0);
  // The run lasts several frames, yet the warning may appear once; a repeat would make the text
  // longer and fail here.
  EXPECT_EQ(outcome.errors,
            "riposte: warning: progress could not be saved: Could not create "
            "folder " +
                DataFolder().string() + ": Not a directory\n");
  // The file in the way must be left as it was, neither replaced nor emptied.
  EXPECT_EQ(ReadRawFile(DataFolder()), "not a folder");
}

}  // namespace
}  // namespace game
