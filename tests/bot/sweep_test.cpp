/*
 * Checks the sweep at three levels: the summary worked out from run lines, the parsing of its
 * flags, and whole sweeps run through the game binary. The summary tests pass literal JSON lines
 * to `ReadRunLines` and its runs on to `Summarize`, so their figures can be worked out by hand.
 * The binary tests write to a temp folder and read back the table, the run lines and the chart.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "bot/run_binary.h"
#include "bot/sweep/sweep.h"
#include "bot/sweep/sweep_summary.h"
#include "support/temp_folder.h"

namespace bot {
namespace {

TEST(SweepSummaryTest, WinRatesAndMediansArePerChapter) {
  // The third run never reaches chapter 1, and the blank line before it must be skipped without
  // becoming a run or an error.
  const std::string lines =
      R"({"seed":1,"chapters":[{"chapter":0,"won":true,"seconds":60,"coins":10},{"chapter":1,"won":false,"seconds":90,"coins":4}]})"
      "\n"
      R"({"seed":2,"chapters":[{"chapter":0,"won":true,"seconds":80,"coins":20},{"chapter":1,"won":true,"seconds":100,"coins":8}]})"
      "\n\n"
      R"({"seed":3,"chapters":[{"chapter":0,"won":false,"seconds":300,"coins":30}]})"
      "\n";
  const RunLinesResult read = ReadRunLines(lines);
  ASSERT_TRUE(read.error.empty()) << read.error;
  const SweepSummary summary = Summarize(read.runs);
  EXPECT_EQ(summary.runs, 3);
  ASSERT_EQ(summary.chapters.size(), 2u);
  EXPECT_EQ(summary.chapters[0].runs, 3);
  EXPECT_EQ(summary.chapters[0].wins, 2);
  // The wins took 60 and 80 s, so the median is their mean, 70; with the lost 300 s run it would
  // be 80.
  EXPECT_DOUBLE_EQ(summary.chapters[0].medianSeconds, 70);  // of the wins only
  // Coins count lost runs too: the median of 10, 20 and 30 is 20, where the wins alone would give
  // 15.
  EXPECT_DOUBLE_EQ(summary.chapters[0].medianCoins, 20);
  // The rate is over the runs that reached the chapter: one win in two, not in three.
  EXPECT_DOUBLE_EQ(summary.chapters[1].winRate(), 0.5);
  EXPECT_NE(SummaryTable(summary).find("67%"), std::string::npos) << SummaryTable(summary);
}

TEST(SweepSummaryTest, AMalformedRunLineIsNamedByNumber) {
  // The first line passes without a seed, so the number shows that good lines are counted too. In
  // the next check the JSON is valid but has no chapters, and that is refused just the same.
  EXPECT_EQ(ReadRunLines("{\"chapters\":[]}\nnot json\n").error, "line 2: not a run line");
  EXPECT_EQ(ReadRunLines("{\"seed\":1}\n").error, "line 1: not a run line");
}

TEST(SweepTest, RejectsBadFlags) {
  // In turn: a number out of range, a value that is no number, a flag without its value, and an
  // unknown flag.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--runs", "0"}, {"--jobs", "x"}, {"--out"}, {"--colour", "red"}}) {
    EXPECT_FALSE(ParseSweepArguments(bad, "riposte").settings) << bad.front();
  }
}

TEST(SweepTest, HelpPrintsTheUsageAndPlaysNothing) {
  // Help is a successful parse, not an error, even after other flags.
  const SweepParse parsed = ParseSweepArguments({"--runs", "3", "--help"}, "riposte");
  ASSERT_TRUE(parsed.settings) << parsed.error;
  EXPECT_TRUE(parsed.settings->help);

  test_support::TempFolder folder;
  ASSERT_EQ(testing::RunGame("sweep --help --out " + testing::Quoted(folder.path(), "sweep") +
                             " > " + testing::Quoted(folder.path(), "usage.txt")),
            0);
  EXPECT_NE(test_support::ReadRawFile(folder.path() / "usage.txt").find("usage: riposte sweep"),
            std::string::npos);
  // The output folder was named on the command line, so its absence shows that help stopped the
  // sweep before it wrote there.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "sweep"));
}

TEST(SweepTest, ASweepOverAFewSeedsWritesOneLinePerRunAndAChart) {
  test_support::TempFolder folder;
  const std::filesystem::path out = folder.path() / "sweep";
  ASSERT_EQ(testing::RunGame("sweep --runs 3 --first-seed 5 --jobs 3 --seconds 4 --chapters 1 "
                             "--out " +
                             testing::Quoted(folder.path(), "sweep") + " > " +
                             testing::Quoted(folder.path(), "table.txt") + " 2>/dev/null"),
            0);
  std::istringstream lines(test_support::ReadRawFile(out / "runs.jsonl"));
  // A set makes the check independent of the order in which the three jobs write their lines.
  std::set<int> seeds;
  for (std::string line; std::getline(lines, line);) {
    // `parse` throws on malformed JSON, which fails the test.
    const nlohmann::json run = nlohmann::json::parse(line);
    seeds.insert(run["seed"].get<int>());
    for (const char* field : {"chapters_won", "chapters", "deaths", "coins", "powerups", "frames",
                              "game_seconds", "wall_seconds"}) {
      EXPECT_TRUE(run.contains(field)) << field << " in " << line;
    }
    // Four seconds of game time; hit-stops add frames that add next to none of it.
    EXPECT_NEAR(run["game_seconds"].get<double>(), 4.0, 1.0 / 60.0) << line;
    // 4 s at 60 frames a second is 240 frames, the least a run can take.
    EXPECT_GE(run["frames"].get<int>(), 240) << line;
  }
  // Seeds count up from `--first-seed`: three runs from 5 give 5, 6 and 7.
  EXPECT_EQ(seeds, (std::set<int>{5, 6, 7}));
  EXPECT_NE(test_support::ReadRawFile(folder.path() / "table.txt").find("win rate"),
            std::string::npos);
  // The first four bytes of the PNG signature; the hex escape ends at 89 because P is no hex
  // digit.
  EXPECT_EQ(test_support::ReadRawFile(out / "chart.png").substr(0, 4), "\x89PNG");
}

}  // namespace
}  // namespace bot
