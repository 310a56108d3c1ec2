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

// The enemy of Fight() to the right and an arrow or bomb coming in: the tip goes to meet it only
// once it must set out to be there in time, and then to where it will be.
TEST(FightTacticsTest, AMissileIsMetOnItsPathOnlyOnceTheTipMustSetOut) {
  struct Case {
    const char* name;
    SeenMissile missile;
    bool enemyInView;
    std::optional<glm::vec2> meetAt;  // none: the tip strikes on
  };
  const std::vector<Case> cases = {
      {"an arrow far off, with time in hand", {"Arrow", {600, 280}, {-5, 0}}, true, std::nullopt},
      {"an arrow close: met where it passes nearest the tip",
       {"Arrow", {280, 280}, {-5, 0}},
       true,
       glm::vec2(190, 280)},
      {"an arrow that will fly over the fighter",
       {"Arrow", {280, 450}, {-5, 0}},
       true,
       std::nullopt},
      {"an arrow just seen close by: met where it is",
       {"Arrow", {250, 300}},
       true,
       glm::vec2(250, 300)},
      {"an arrow close from an archer out of view",
       {"Arrow", {280, 280}, {-5, 0}},
       false,
       glm::vec2(190, 280)},
  };
  for (const Case& c : cases) {
    ScreenView view = Fight(std::nullopt);
    if (!c.enemyInView) view.enemies.clear();
    view.missiles.push_back(c.missile);
    EXPECT_EQ(MissileToMeet(view), c.meetAt.has_value()) << c.name;
    const std::optional<Swing> swing = ChooseSwing(view, 0, nullptr);
    ASSERT_EQ(swing.has_value(), c.enemyInView || c.meetAt) << c.name;
    if (!swing) continue;
    EXPECT_EQ(swing->aim, c.meetAt ? Aim::Deflect : Aim::Strike) << c.name;
    if (c.meetAt) {
      EXPECT_LT(glm::distance(swing->target, *c.meetAt), 1) << c.name;
    }
  }
}

TEST(FightTacticsTest, ShotAtFromOutOfViewTheSearchWalksTowardTheShooter) {
  ScreenView view;
  view.fighter = glm::vec2(100, 300);
  view.missiles.push_back({"Arrow", {400, 280}, {-5, 0}});
  const std::optional<float> side = ShooterSide(view);
  ASSERT_EQ(side, 1.0f);
  // Unguided, the search turns back after a few seconds; toward a shooter it keeps on.
  for (std::int64_t frame : {0, 200, 400}) {
    EXPECT_GT(SearchDirection(frame, side).x, 0) << frame;
  }
  EXPECT_LT(SearchDirection(200).x, 0);
}

}  // namespace
}  // namespace bot
