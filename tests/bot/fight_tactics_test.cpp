#include "bot/fight_tactics.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace bot {
namespace {

// The fighter at the bottom left, its tip beside it, one enemy to the right holding its blade
// where each case puts it. Frame 0 chops above the enemy's middle.
ScreenView Fight(std::optional<glm::vec2> blade) {
  ScreenView view;
  view.fighter = glm::vec2(100, 300);
  view.fighterTip = glm::vec2(140, 300);
  view.enemies.push_back({{"Swordsman", {400, 300}}, blade, true});
  return view;
}

TEST(FightTacticsTest, StrikesGoAroundTheEnemyBladeAndOnlyABladeAtTheFighterIsParried) {
  struct Case {
    const char* name;
    std::optional<glm::vec2> blade;
    Aim aim;
    glm::vec2 towards;  // roughly where the tip is sent
  };
  const std::vector<Case> cases = {
      {"no blade: chop above the middle", std::nullopt, Aim::Strike, {400, 370}},
      {"blade far off the path", glm::vec2(400, 100), Aim::Strike, {400, 370}},
      // The straight path runs through it: over it, on the side away from the path's bend.
      {"blade on the path", glm::vec2(270, 335), Aim::Strike, {255, 393}},
      {"blade held out before the tip", glm::vec2(180, 300), Aim::Strike, {165, 358}},
      {"blade at the fighter", glm::vec2(110, 320), Aim::Parry, {110, 320}},
  };
  for (const Case& c : cases) {
    const std::optional<Swing> swing = ChooseSwing(Fight(c.blade), 0, nullptr);
    ASSERT_TRUE(swing) << c.name;
    EXPECT_EQ(swing->aim, c.aim) << c.name;
    EXPECT_LT(glm::distance(swing->target, c.towards), 15) << c.name;
    const glm::vec2 offset = swing->target - glm::vec2(140, 300);
    EXPECT_NEAR(glm::distance(swing->direction, glm::normalize(offset)), 0, 1e-4f) << c.name;
  }
}

}  // namespace
}  // namespace bot
