/*
 * Lets the bot play the real game and judges it by what the game leaves behind: trace events, exit
 * code and save. Two tests boot a harness, hand its input to the bot and step until a wanted event
 * shows in the captured trace. The other runs the game twice from the command line and compares
 * the two trace files as raw text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "bot/autoplay.h"
#include "bot/run_binary.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "save/save_data.h"
#include "support/game_harness.h"
#include "support/temp_folder.h"

namespace bot {
namespace {

// A line without a section reads as 0 through the default, so it can't pass for section 1.
bool ClearedFirstSection(const engine::Trace::Capture& trace) {
  for (const auto& line : trace.lines()) {
    if (line.value("event", "") == "OnTransitionStart" && line.value("section", 0) == 1) {
      return true;
    }
  }
  return false;
}

TEST(AutoplayTest, TheBotClearsTheFirstSectionOfChapterZero) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    engine::Trace::Capture trace;
    test_support::GameHarness harness;
    // Seeded before Boot, so whatever booting draws from the shared generator already follows this
    // seed.
    engine::Random::Shared().Seed(seed);
    harness.Boot();
    harness.engine().input().SetSource(
        std::make_shared<Autoplay>(harness.engine(), AutoplaySettings{seed, false}));
    EXPECT_TRUE(harness.StepUntil([&] { return ClearedFirstSection(trace); }, 30))
        << "seed " << seed;
  }
}

TEST(AutoplayTest, TwoRunsWithTheSameSeedGiveTheSameTrace) {
  test_support::TempFolder folder;
  for (const std::string run : {"first", "second"}) {
    // Each run gets its own data folder; with a shared one the second would start from what the
    // first had saved.
    EXPECT_EQ(testing::RunGame("--headless --autoplay --seed 11 --seconds 12 --trace " +
                               testing::Quoted(folder.path(), run + ".jsonl") + " --data-dir " +
                               testing::Quoted(folder.path(), run) + " > /dev/null 2>&1"),
              0);
  }
  const std::string first = test_support::ReadRawFile(folder.path() / "first.jsonl");
  // Without this, two traces that both stopped before play began would still compare equal.
  EXPECT_NE(first.find("OnSectionStart"), std::string::npos);
  EXPECT_EQ(first, test_support::ReadRawFile(folder.path() / "second.jsonl"));
}

// Coins enough for several upgrades: each is bought in turn before play starts, as the menu
// stays open after a purchase.
TEST(AutoplayTest, TheBotSpendsItsCoinsOnEveryUpgradeItCanAffordBeforePlaying) {
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
  harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":10,"BestChapter":1,"Currency":1000})");
  harness.Boot();
  harness.engine().input().SetSource(
      std::make_shared<Autoplay>(harness.engine(), AutoplaySettings{1, false}));
  const auto sectionStarted = [&] {
    return std::ranges::any_of(trace.lines(), [](const auto& line) {
      return line.value("event", "") == "OnSectionStart";
    });
  };
  ASSERT_TRUE(harness.StepUntil(sectionStarted, 60));
  const game::SaveData& saved = harness.save();
  // The six may be split in any way between the two upgrades.
  EXPECT_GE(saved.DamageUpgrade + saved.HealthUpgrade, 6);
  EXPECT_LT(saved.Currency, 200);
}

}  // namespace
}  // namespace bot
