#include <gtest/gtest.h>

#include <memory>

#include "bot/autoplay.h"
#include "bot/run_binary.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"

namespace bot {
namespace {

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
    game::testing::GameHarness harness;
    engine::Random::Shared().Seed(seed);
    harness.Boot();
    harness.engine().input().SetSource(
        std::make_shared<Autoplay>(harness.engine(), AutoplaySettings{seed, false}));
    EXPECT_TRUE(harness.StepUntil([&] { return ClearedFirstSection(trace); }, 30))
        << "seed " << seed;
  }
}

TEST(AutoplayTest, TwoRunsWithTheSameSeedGiveTheSameTrace) {
  testing::ScratchFolder folder;
  for (const char* run : {"first", "second"}) {
    const std::string name = run;
    EXPECT_EQ(testing::RunGame("--headless --autoplay --seed 11 --seconds 12 --trace '" +
                               folder / (name + ".jsonl") + "' --data-dir '" + folder / name +
                               "' > /dev/null 2>&1"),
              0);
  }
  const std::string first = testing::ReadText(folder / "first.jsonl");
  EXPECT_NE(first.find("OnSectionStart"), std::string::npos);
  EXPECT_EQ(first, testing::ReadText(folder / "second.jsonl"));
}

}  // namespace
}  // namespace bot
