#include "bot/blow_watch.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace bot {
namespace {

constexpr std::int64_t kPass = 60;     // frames between glints
constexpr std::int64_t kGlint = 6;     // frames the star shows at the start of each pass
constexpr std::int64_t kLandsAt = 30;  // frames into a pass that the tip is nearest the fighter
const glm::vec2 kFighter(100, 300);
const glm::vec2 kEnemy(260, 300);

// One enemy to the fighter's right swinging the same pass over and over: its tip swings from
// over its own head down toward the fighter, nearest `reach` pixels from the fighter's middle
// `kLandsAt` frames after each glint, and back.
ScreenView Frame(std::int64_t frame, float reach) {
  const std::int64_t into = frame % kPass;
  const float toward = 1 - std::abs(static_cast<float>(into - kLandsAt)) / kLandsAt;
  const glm::vec2 raised = kEnemy + glm::vec2(-40, 120);
  const glm::vec2 landed = kFighter + glm::vec2(reach, 0);
  ScreenView view;
  view.fighter = kFighter;
  view.fighterTip = kFighter + glm::vec2(40, 0);
  view.enemies.push_back(
      {{"Swordsman", kEnemy}, raised + toward * (landed - raised), true, into < kGlint});
  return view;
}

TEST(BlowWatchTest, AfterSeeingOneSwingLandTheBladeMeetsTheNextWhereAndUntilItLands) {
  BlowWatch watch;
  for (std::int64_t frame = 0; frame < kPass; ++frame) {
    EXPECT_FALSE(watch.Guard(Frame(frame, 20), frame)) << "nothing learnt yet, frame " << frame;
  }
  const glm::vec2 landing = kFighter + glm::vec2(20, 0);
  for (std::int64_t into = 0; into < kPass; ++into) {
    const std::optional<glm::vec2> guard = watch.Guard(Frame(kPass + into, 20), kPass + into);
    ASSERT_EQ(guard.has_value(), into <= kLandsAt) << "frame " << into << " of the second pass";
    if (guard) {
      EXPECT_LT(glm::distance(*guard, landing), 1) << "frame " << into;
    }
  }
}

// The second swing is stopped on the blade ten frames in: its tip stands still beside the body
// for a moment, and the fighter steps back out of its way until it has come on again.
TEST(BlowWatchTest, ASwingStoppedOnTheBladeIsSteppedBackFrom) {
  BlowWatch watch;
  for (std::int64_t frame = 0; frame < kPass + 10; ++frame) {
    std::ignore = watch.Guard(Frame(frame, 20), frame);
  }
  const ScreenView stopped = Frame(kPass + 10, 20);
  for (std::int64_t frame = kPass + 10; frame < kPass + 38; ++frame) {
    const std::optional<glm::vec2> guard = watch.Guard(stopped, frame);
    ASSERT_TRUE(guard) << "frame " << frame;
    // Until the stop is seen the blade is held where the swing lands; then the finger goes
    // behind the fighter, away from the enemy.
    const bool seen = frame >= kPass + 13;
    EXPECT_EQ(guard->x < kFighter.x, seen) << "frame " << frame;
  }
}

TEST(BlowWatchTest, ASwingThatFallsShortOfTheFighterIsNotMet) {
  BlowWatch watch;
  for (std::int64_t frame = 0; frame < 3 * kPass; ++frame) {
    EXPECT_FALSE(watch.Guard(Frame(frame, 150), frame)) << "frame " << frame;
  }
}

// After one Swordsman's swing was seen whole, the next enemy comes in at its first glint.
TEST(BlowWatchTest, WhatWasLearntOfOneEnemyHoldsForTheNextOfItsKindOnThatSide) {
  struct Case {
    const char* name;
    const char* next;
    bool fromTheLeft;
    bool met;
  };
  const std::vector<Case> cases = {
      {"another swordsman", "Swordsman", false, true},
      {"a knight", "Knight", false, false},
      {"a swordsman on the other side", "Swordsman", true, false},
  };
  for (const Case& c : cases) {
    BlowWatch watch;
    // It falls early in its second swing.
    const std::int64_t falls = kPass + kGlint + 5;
    for (std::int64_t frame = 0; frame < falls; ++frame) {
      std::ignore = watch.Guard(Frame(frame, 20), frame);
    }
    ScreenView dead = Frame(falls, 20);
    dead.enemies.front().standing = false;
    std::ignore = watch.Guard(dead, falls);
    ScreenView next = Frame(2 * kPass, 20);
    SeenEnemy& enemy = next.enemies.front();
    enemy.body.name = c.next;
    if (c.fromTheLeft) {
      enemy.body.screen.x = 2 * kFighter.x - enemy.body.screen.x;
      enemy.tip->x = 2 * kFighter.x - enemy.tip->x;
    }
    EXPECT_EQ(watch.Guard(next, 2 * kPass).has_value(), c.met) << c.name;
  }
}

}  // namespace
}  // namespace bot
