/*
 * Runs the game binary to record a bot's play, then checks that its replay is accepted as
 * recorded, and refused once edited or malformed. Each test keeps its files in a temp folder of
 * its own. `Record` supplies the recording for the first two tests; its text is either parsed in
 * this process by `ReadReplay` or handed back to the binary. The exit status carries the verdict:
 * 0 for a match, 4 for a run that parts from its hashes, 2 for a file that can't be read as a
 * replay.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "bot/replay/replay_file.h"
#include "bot/run_binary.h"
#include "support/temp_folder.h"

namespace bot {
namespace {

using test_support::ReadRawFile;
using test_support::TempFolder;
using test_support::WriteRawFile;
using testing::Quoted;
using testing::RunGame;

// The leading space parts this from the quoted argument before it; stdout is redirected first so
// that `2>&1` sends stderr to the same place.
constexpr const char* kQuiet = " > /dev/null 2>&1";

// Records 480 frames (eight seconds, less its hit-stops) of the bot playing from a fresh record.
std::filesystem::path Record(const TempFolder& folder) {
  const int status = RunGame("--headless --autoplay --seed 3 --frames 480 --record " +
                             Quoted(folder.path(), "run.replay") + " --data-dir " +
                             Quoted(folder.path(), "recorded") + kQuiet);
  // An ASSERT can't be used in a function that returns a value, so a failed recording is noted
  // here and the caller still gets the path.
  EXPECT_EQ(status, 0);
  return folder.path() / "run.replay";
}

TEST(ReplayTest, ARecordedRunReplaysWithEveryHashEqual) {
  TempFolder folder;
  const std::string recording = Record(folder);
  const ReplayReadResult read = ReadReplay(ReadRawFile(recording));
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(read.replay->header.seed, 3u);
  // One hash per 60 frames: 480 / 60 = 8.
  EXPECT_EQ(read.replay->hashes.size(), 8u);
  EXPECT_EQ(read.replay->endFrame, 480);
  EXPECT_EQ(RunGame("--headless --replay " + Quoted(folder.path(), "run.replay") + kQuiet), 0);
}

// The first line at or after frame 150 that moves the held finger, and its frame.
std::pair<std::size_t, long> FirstMoveFrom(const std::vector<std::string>& lines, long from) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    long frame = 0;
    std::string verb;
    // Header and hash lines start with `#`, so reading a number from them fails and they are
    // passed over.
    if (words >> frame >> verb && verb == "move" && frame >= from) return {i, frame};
  }
  // An index one past the end means no such move; the caller must check it before indexing.
  return {lines.size(), 0};
}

TEST(ReplayTest, AnEditedInputLineFailsTheReplayAtTheNextHashedFrame) {
  TempFolder folder;
  std::vector<std::string> lines;
  std::istringstream text(ReadRawFile(Record(folder)));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  const auto [index, frame] = FirstMoveFrom(lines, 150);
  ASSERT_LT(index, lines.size()) << "the bot never dragged the finger";
  // The finger is dragged somewhere else for that one frame.
  lines[index] = std::to_string(frame) + " move 20 900";
  std::string edited;
  for (const std::string& line : lines) edited += line + "\n";
  WriteRawFile(folder.path() / "edited.replay", edited);

  EXPECT_EQ(RunGame("--headless --replay " + Quoted(folder.path(), "edited.replay") +
                    " > /dev/null 2> " + Quoted(folder.path(), "errors.txt")),
            4);
  const std::string errors = ReadRawFile(folder.path() / "errors.txt");
  // Rounds up to a multiple of the hash spacing: with a spacing of 60, an edit at frame 151 gives
  // 210 / 60 * 60 = 180, while one at 180 stays at 180.
  const long expected = (frame + kHashEveryFrames - 1) / kHashEveryFrames * kHashEveryFrames;
  EXPECT_NE(errors.find("differs from the recording at frame " + std::to_string(expected)),
            std::string::npos)
      << errors;
}

TEST(ReplayTest, AMalformedReplayIsABadInputNamingItsLine) {
  TempFolder folder;
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"12 press 1 2\n", "line 1: not a replay"},
      {"# riposte replay seed=1 content=00ff version=0.1.0\n5 jump\n", "line 2: unknown event"},
      {"# riposte replay seed=1 content=00ff\n# hash 60 xyz\n", "line 2: a hash line"},
      {"# riposte replay content=00ff\n", "line 1: the header needs"},
  };
  for (const Case& c : cases) {
    const ReplayReadResult read = ReadReplay(c.text);
    EXPECT_FALSE(read.replay) << c.text;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
  WriteRawFile(folder.path() / "bad.replay", cases[0].text);
  EXPECT_EQ(RunGame("--headless --replay " + Quoted(folder.path(), "bad.replay") + kQuiet), 2);
}

}  // namespace
}  // namespace bot
