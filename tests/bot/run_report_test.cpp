/*
 * Feeds hand-written trace events to a `RunReport` and checks the JSON line it sums them up in.
 * The report must be made before the events are recorded, since the trace is its only source here.
 * A level runs from `OnLevelSetup` to `OnLevelEnd`, and the blows, parries and button presses
 * between them decide how it is counted. Pressing a fight button turns the next level set up into
 * a duel, which is kept out of the chapter figures.
 */
#include <gtest/gtest.h>

#include "bot/run_report.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"

namespace bot {
namespace {

using engine::Trace;

TEST(RunReportTest, EachLostRunIsCountedByTheKindOfItsLastBlow) {
  const RunReport report(7);
  Trace::Record("OnLevelSetup", {{"chapter", 0}});
  // Two blows in one run: only the later one, the arrow, is blamed for the loss.
  Trace::Record("PlayerDamaged", {{"by", "melee"}});
  Trace::Record("PlayerDamaged", {{"by", "arrow"}});
  Trace::Record("OnLevelEnd", {{"win", false}});
  // A new level forgets the blows of the one before; otherwise the loss below would count as a
  // second arrow and not as a fall.
  Trace::Record("OnLevelSetup", {{"chapter", 0}});
  Trace::Record("OnLevelEnd", {{"win", false}});  // no blow since: a fall
  Trace::Record("OnLevelSetup", {{"chapter", 0}});
  Trace::Record("PlayerDamaged", {{"by", "arrow"}});
  Trace::Record("OnLevelEnd", {{"win", false}});
  Trace::Record("OnLevelSetup", {{"chapter", 0}});
  // A blow in a level that is won kills nobody, so "bomb" must not appear among the deaths at all.
  Trace::Record("PlayerDamaged", {{"by", "bomb"}});
  Trace::Record("OnLevelEnd", {{"win", true}});
  const nlohmann::ordered_json line = report.Line(600, 10, 1);
  // Arrows end the first and third runs and a fall the second, which makes the three deaths of
  // chapter 0.
  EXPECT_EQ(line["deaths"], (nlohmann::ordered_json{{"arrow", 2}, {"fall", 1}}));
  EXPECT_EQ(line["chapters"][0]["deaths"], 3);
  EXPECT_EQ(line["chapters_won"], 1);
}

// A lost chapter sends the run back to the first: winning that one again is no new chapter.
TEST(RunReportTest, AChapterWonAgainCountsOnce) {
  const RunReport report(7);
  // Chapter 0 is won three times and chapter 1 lost twice, so one chapter is won.
  for (int chapter : {0, 1, 0, 1, 0}) {
    Trace::Record("OnLevelSetup", {{"chapter", chapter}});
    Trace::Record("OnLevelEnd", {{"win", chapter == 0}});
  }
  EXPECT_EQ(report.chaptersWon(), 1);
  EXPECT_EQ(report.Line(600, 10, 1)["chapters_won"], 1);
  // Earlier losses don't bar a chapter: its first win still raises the count.
  Trace::Record("OnLevelSetup", {{"chapter", 1}});
  Trace::Record("OnLevelEnd", {{"win", true}});
  EXPECT_EQ(report.chaptersWon(), 2);
}

TEST(RunReportTest, BlowsTakenAndParriesAreCountedOutsideDuels) {
  const RunReport report(7);
  Trace::Record("OnLevelSetup", {{"chapter", 1}});
  Trace::Record("Parry");
  Trace::Record("PlayerDamaged", {{"by", "melee"}});
  Trace::Record("Parry");
  Trace::Record("PlayerDamaged", {{"by", "arrow"}});
  Trace::Record("PlayerDamaged", {{"by", "melee"}});
  Trace::Record("OnLevelEnd", {{"win", true}});
  // From here the level is a duel, though its setup names the same chapter 1; its parry and melee
  // blow must not show in the totals.
  Trace::Record("AutoplayPress", {{"button", "ChallengeButton"}, {"label", "FIGHT"}});
  Trace::Record("OnLevelSetup", {{"chapter", 1}});
  Trace::Record("Parry");
  Trace::Record("PlayerDamaged", {{"by", "melee"}});
  Trace::Record("OnLevelEnd", {{"win", false}});
  const nlohmann::ordered_json line = report.Line(600, 10, 1);
  // `ordered_json` compares the order of keys too: arrow comes before melee although a melee blow
  // landed first.
  EXPECT_EQ(line["blows"], (nlohmann::ordered_json{{"arrow", 1}, {"melee", 2}}));
  EXPECT_EQ(line["parries"], 2);
}

TEST(RunReportTest, ADuelTheBotEntersIsNoChapter) {
  const RunReport report(7);
  Trace::Record("OnLevelSetup", {{"chapter", 4}});
  // The press comes while chapter 4 is still open, so that level never gets an end of its own and
  // counts neither as won nor as lost.
  Trace::Record("AutoplayPress", {{"button", "ChallengeButton"}, {"label", "FIGHT"}});
  Trace::Record("OnLevelSetup", {{"chapter", 4}});
  Trace::Record("PlayerDamaged", {{"by", "melee"}});
  Trace::Record("OnLevelEnd", {{"win", true}});
  // The duel mark lasts for one level: this setup is the chapter again, until the next press.
  Trace::Record("OnLevelSetup", {{"chapter", 4}});
  // The other way into a duel has its own button and label, and both must be recognised.
  Trace::Record("AutoplayPress", {{"button", "AcceptButton"}, {"label", "FIGHT!"}});
  Trace::Record("OnLevelSetup", {{"chapter", 4}});
  Trace::Record("OnLevelEnd", {{"win", false}});
  Trace::Record("OnLevelSetup", {{"chapter", 4}});
  Trace::Record("PlayerDamaged", {{"by", "arrow"}});
  Trace::Record("OnLevelEnd", {{"win", false}});
  const nlohmann::ordered_json line = report.Line(600, 10, 1);
  EXPECT_EQ(report.chaptersWon(), 0);
  EXPECT_EQ(line["chapters_won"], 0);
  EXPECT_EQ(line["chapters"][0]["won"], false);
  // Only the last level counts here; the lost duel adds no death, and the won one leaves the
  // chapter unwon.
  EXPECT_EQ(line["chapters"][0]["deaths"], 1);
  EXPECT_EQ(line["deaths"], (nlohmann::ordered_json{{"arrow", 1}}));
  EXPECT_EQ(line["duels"], (nlohmann::ordered_json{{"fought", 2}, {"won", 1}}));
}

// A chapter is played again after a later one is lost: its time to win is that of its first win.
TEST(RunReportTest, AChapterWonAgainKeepsTheTimeOfItsFirstWin) {
  test_support::GameHarness harness;  // the game clock the trace reads
  const RunReport report(7);
  Trace::Record("OnLevelSetup", {{"chapter", 0}});
  harness.StepSeconds(40);
  Trace::Record("OnLevelEnd", {{"win", true}});
  Trace::Record("OnLevelSetup", {{"chapter", 1}});
  harness.StepSeconds(60);
  Trace::Record("OnLevelEnd", {{"win", false}});
  Trace::Record("OnLevelSetup", {{"chapter", 0}});
  harness.StepSeconds(40);
  Trace::Record("OnLevelEnd", {{"win", true}});
  const nlohmann::ordered_json line = report.Line(8400, 140, 1);
  ASSERT_EQ(line["chapters"][0]["chapter"], 0);
  // The clock stands at 40 s at the first win and at 140 s at the second; the later one must not
  // replace it.
  EXPECT_NEAR(line["chapters"][0]["seconds"].get<double>(), 40, 0.5);
  EXPECT_EQ(line["chapters"][1]["won"], false);
  // Times run from the start of the run, not of the chapter: chapter 1 lasts 60 s but is lost at
  // 40 + 60 = 100 s.
  EXPECT_NEAR(line["chapters"][1]["seconds"].get<double>(), 100, 0.5);
}

}  // namespace
}  // namespace bot
