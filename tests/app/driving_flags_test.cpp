/*
 * Checks the flags that decide what drives a run: autoplay, recording, replay and an input file.
 * One test reads them into options, the other refuses combinations that conflict and values that
 * are malformed.
 */
#include <gtest/gtest.h>

#include "command_line.h"

namespace app {
namespace {

TEST(DrivingFlagsTest, ReadsTheAutoplayRecordAndReplayFlags) {
  ParseResult result = ParseCommandLine({"--autoplay-adverts", "--autoplay-parry",
                                         "--autoplay-chapters", "3", "--record", "run.replay"});
  ASSERT_TRUE(result.options) << result.error;
  // --autoplay itself is not among the arguments, so it has to be implied by the more specific
  // autoplay flags.
  EXPECT_TRUE(result.options->autoplay);
  EXPECT_TRUE(result.options->autoplayAdverts);
  EXPECT_TRUE(result.options->autoplayParry);
  EXPECT_EQ(result.options->autoplayChapters, 3);
  EXPECT_EQ(result.options->recordFile, "run.replay");
  EXPECT_EQ(ParseCommandLine({"--replay", "r"}).options->replayFile, "r");
}

// The first four lists pair flags that are valid alone but exclude each other; the rest have a
// bad, empty or missing value.
TEST(DrivingFlagsTest, RejectsTwoDriversAtOnceAndBadValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--autoplay", "--input", "a.txt"},
      {"--replay", "r", "--input", "a.txt"},
      {"--autoplay", "--replay", "r"},
      {"--record", "a", "--replay", "b"},
      {"--autoplay-chapters", "0"},
      {"--autoplay-chapters", "two"},
      {"--record", ""},
      {"--replay"},
  };
  for (const auto& arguments : bad) {
    EXPECT_FALSE(ParseCommandLine(arguments).options) << arguments.front();
  }
}

}  // namespace
}  // namespace app
