#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "bot/replay/replay_file.h"
#include "bot/run_binary.h"

namespace bot {
namespace {

using testing::ReadText;
using testing::RunGame;
using testing::ScratchFolder;
using testing::WriteText;

constexpr const char* kQuiet = " > /dev/null 2>&1";

// Records eight seconds of the bot playing from a fresh record.
std::string Record(const ScratchFolder& folder) {
  const std::string recording = folder / "run.replay";
  const int status = RunGame("--headless --autoplay --seed 3 --seconds 8 --record '" + recording +
                             "' --data-dir '" + folder / "recorded" + "'" + kQuiet);
  EXPECT_EQ(status, 0);
  return recording;
}

TEST(ReplayTest, ARecordedRunReplaysWithEveryHashEqual) {
  ScratchFolder folder;
  const std::string recording = Record(folder);
  const ReplayReadResult read = ReadReplay(ReadText(recording));
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_EQ(read.replay->header.seed, 3u);
  EXPECT_EQ(read.replay->hashes.size(), 8u);
  EXPECT_EQ(read.replay->endFrame, 480);
  EXPECT_EQ(RunGame("--headless --replay '" + recording + "'" + kQuiet), 0);
}

// The first line at or after frame 150 that moves the held finger, and its frame.
std::pair<std::size_t, long> FirstMoveFrom(const std::vector<std::string>& lines, long from) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    long frame = 0;
    std::string verb;
    if (words >> frame >> verb && verb == "move" && frame >= from) return {i, frame};
  }
  return {lines.size(), 0};
}

TEST(ReplayTest, AnEditedInputLineFailsTheReplayAtTheNextHashedFrame) {
  ScratchFolder folder;
  const std::string recording = Record(folder);
  std::vector<std::string> lines;
  std::istringstream text(ReadText(recording));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  const auto [index, frame] = FirstMoveFrom(lines, 150);
  ASSERT_LT(index, lines.size()) << "the bot never dragged the finger";
  // The finger is dragged somewhere else for that one frame.
  lines[index] = std::to_string(frame) + " move 20 900";
  std::string edited;
  for (const std::string& line : lines) edited += line + "\n";
  const std::string editedPath = folder / "edited.replay";
  WriteText(editedPath, edited);

  const std::string errors = folder / "errors.txt";
  EXPECT_EQ(RunGame("--headless --replay '" + editedPath + "' > /dev/null 2> '" + errors + "'"), 4);
  const long expected = (frame + kHashEveryFrames - 1) / kHashEveryFrames * kHashEveryFrames;
  EXPECT_NE(
      ReadText(errors).find("differs from the recording at frame " + std::to_string(expected)),
      std::string::npos)
      << ReadText(errors);
}

TEST(ReplayTest, AMalformedReplayIsABadInputNamingItsLine) {
  ScratchFolder folder;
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
  const std::string bad = folder / "bad.replay";
  WriteText(bad, cases[0].text);
  EXPECT_EQ(RunGame("--headless --replay '" + bad + "'" + kQuiet), 2);
}

}  // namespace
}  // namespace bot
