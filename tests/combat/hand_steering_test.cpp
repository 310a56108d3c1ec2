#include "combat/hand_steering.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 10;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct BoxCase {
  int growth;
  HandBox box;
};

class HandBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(HandBoxTest, AFingerDraggedOnAndOnStopsTheHandAtTheBoxCorners) {
  const BoxCase& c = GetParam();
  for (const glm::vec3 drag : {glm::vec3(1, 1, 0), glm::vec3(-1, -1, 0)}) {
    HandSteering hand{{}, {}, glm::vec3(0, 0.5f, 0.25f)};
    for (int frame = 0; frame < 200; ++frame) {
      hand = SteerHand(hand, hand.StartPos + drag * 20.0f, true, c.growth, 1, kSpeed);
    }
    // Screen right moves the hand to local -x: the fighter faces the camera.
    const glm::vec3 corner = drag.x > 0 ? glm::vec3(c.box.min.x, c.box.max.y, 0.25f)
                                        : glm::vec3(c.box.max.x, c.box.min.y, 0.25f);
    ExpectNear(hand.FollowerLocal, corner);
  }
  ExpectNear(HandBoxFor(c.growth).min, c.box.min);
  ExpectNear(HandBoxFor(c.growth).max, c.box.max);
}

INSTANTIATE_TEST_SUITE_P(
    Growth, HandBoxTest,
    testing::Values(BoxCase{0, {glm::vec3(-1, 0, 0), glm::vec3(0.75f, 1.5f, 0)}},
                    BoxCase{5, {glm::vec3(-1.5f, 0, 0), glm::vec3(1.125f, 2.25f, 0)}}));

struct FrameCase {
  const char* name;
  HandSteering before;
  glm::vec3 pointer;
  bool steering;
  float deltaTime;
  HandSteering after;
};

class HandFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(HandFrameTest, OneFrame) {
  const FrameCase& c = GetParam();
  const HandSteering after = SteerHand(c.before, c.pointer, c.steering, 0, c.deltaTime, kSpeed);
  ExpectNear(after.Dir, c.after.Dir);
  ExpectNear(after.StartPos, c.after.StartPos);
  ExpectNear(after.FollowerLocal, c.after.FollowerLocal);
}

const glm::vec3 kHand{-0.2f, 0.6f, 0.1f};

INSTANTIATE_TEST_SUITE_P(
    Cases, HandFrameTest,
    testing::Values(
        // However far the finger went, the target is one unit away; at 60 fps a sixth of it.
        FrameCase{"DragRight",
                  {{}, {100, 100, 0}, kHand},
                  {400, 100, 0},
                  true,
                  kFrame,
                  {{1, 0, 0}, {400, 100, 0}, kHand + glm::vec3(-0.8f, 0, 0) * (kFrame * kSpeed)}},
        // A frame as long as 1 / Speed (or longer) reaches the target itself.
        FrameCase{"LongFrameMovesAllTheWay",
                  {{}, {0, 0, 0}, {-0.2f, 0.3f, 0.1f}},
                  {0, 30, 0},
                  true,
                  0.5f,
                  {{0, 1, 0}, {0, 30, 0}, {-0.2f, 1.3f, 0.1f}}},
        FrameCase{"HeldStillFingerLeavesTheHand",
                  {{1, 0, 0}, {50, 50, 0}, kHand},
                  {50, 50, 0},
                  true,
                  kFrame,
                  {{0, 0, 0}, {50, 50, 0}, kHand}},
        // A held finger still pulls a hand that lies outside the box back into it.
        FrameCase{"HeldStillPullsBackIntoTheBox",
                  {{}, {50, 50, 0}, {1.75f, 0.6f, 0}},
                  {50, 50, 0},
                  true,
                  0.1f,
                  {{0, 0, 0}, {50, 50, 0}, {0.75f, 0.6f, 0}}},
        // Released (or pressed outside the area): nothing moves and StartPos is kept.
        FrameCase{"Released",
                  {{1, 0, 0}, {50, 50, 0}, kHand},
                  {300, 300, 0},
                  false,
                  kFrame,
                  {{0, 0, 0}, {50, 50, 0}, kHand}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
