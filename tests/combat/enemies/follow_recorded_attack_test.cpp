/*
 * Checks how an enemy's hand target replays a recorded attack: preparing the path, starting with
 * the section, repeating pass after pass, pausing on a parry and stopping at death. Preparation
 * fills the follower's Positions and Time, and a tween then moves the hand along them. Tests
 * sample the hand's local position at counted frames, so many assertions sit one frame before or a
 * few frames after an expected change.
 */
#include "combat/enemies/follow_recorded_attack.h"

#include <glm/geometric.hpp>

#include "combat/enemies/enemy_fixture.h"
#include "platform/tween/catmull_rom_path.h"

namespace game {
namespace {

// Has to equal the step that one frame of the scene advances, or the frame counts derived from it
// miss their moments.
constexpr double kFrame = 1.0 / 60.0;

class RecordedAttackTest : public test_support::EnemyScene {
 protected:
  // Adding a half rounds to the nearest frame. Without it, a quotient landing just under a whole
  // number, as 0.35 s may do at 21 frames, would lose a frame.
  static int FramesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
  void Seconds(double seconds) { Frames(FramesFor(seconds)); }

  // Local space is the space of the recorded points, so the hand can be compared with them
  // directly while the enemy walks.
  glm::vec3 Hand(const EnemyStandard& enemy) const {
    return enemy.Follower->transform().localPosition();
  }
};

struct TimingCase {
  // The word is reserved only after a member function's declarator, so it is a legal field name.
  float override;
  bool overrides;
};

class AttackTimingTest : public RecordedAttackTest,
                         public ::testing::WithParamInterface<TimingCase> {};

// With an override of 1.6 the time becomes 1.6 instead of 1.25 and the points rise from y 0.5 and
// 0.3 to 1.0 and 0.8. The lift is the same half unit for 0.01, while zero and negative values
// leave both time and path as recorded.
TEST_P(AttackTimingTest, OnlyAPositiveOverrideRetimesTheAttackAndRaisesItsPath) {
  const TimingCase& c = GetParam();
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  const RecordedAttackData recorded{{{-0.1f, 0.5f, 0.376f}, {-0.4f, 0.3f, 0.376f}}, 1.25f};
  FollowRecordedAttack& follower = *enemy.Follower;
  follower.Setup(recorded, c.override);
  follower.UpdateAttack();
  EXPECT_EQ(follower.Overrided, c.overrides);
  EXPECT_FLOAT_EQ(follower.Time, c.overrides ? c.override : 1.25f);
  ASSERT_EQ(follower.Positions.size(), 2u);
  const float raise = c.overrides ? 0.5f : 0;
  EXPECT_EQ(follower.Positions[0], glm::vec3(-0.1f, 0.5f + raise, 0.376f));
  EXPECT_EQ(follower.Positions[1], glm::vec3(-0.4f, 0.3f + raise, 0.376f));
}

INSTANTIATE_TEST_SUITE_P(Overrides, AttackTimingTest,
                         ::testing::Values(TimingCase{0, false}, TimingCase{-1, false},
                                           TimingCase{1.6f, true}, TimingCase{0.01f, true}));

// The left enemy faces the other way, so its local z axis points to the opposite side of the lane.
// Negating z alone brings the swing back to the same world depth, and the unchanged x still
// reaches forward.
TEST_F(RecordedAttackTest, AnEnemyTurnedOnTheLeftSwingsOnItsFrontSide) {
  const EnemyStandard& right = Spawn("Swordsman", {5, 0.9f, 0});
  const EnemyStandard& left = Spawn("Swordsman", {-5, 0.9f, 0}, SpawnArea::Left);
  Frames(1);  // the path is prepared when the follower first becomes active
  const std::vector<glm::vec3>& recorded = right.Attack.Positions;
  ASSERT_EQ(left.Follower->Positions.size(), recorded.size());
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    EXPECT_EQ(right.Follower->Positions[i], recorded[i]);
    EXPECT_EQ(left.Follower->Positions[i], glm::vec3(recorded[i].x, recorded[i].y, -0.376f));
  }
  // Both swing at the same depth of the world, in front of the lane.
  const float rightDepth = right.transform().TransformPoint(right.Follower->Positions[0]).z -
                           right.transform().position().z;
  const float leftDepth = left.transform().TransformPoint(left.Follower->Positions[0]).z -
                          left.transform().position().z;
  EXPECT_NEAR(leftDepth, rightDepth, 1e-4f);
}

TEST_F(RecordedAttackTest, AnEnemyPlacedBeforeTheSectionWaitsForItsStart) {
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  const glm::vec3 held = Hand(enemy);
  Seconds(1);
  EXPECT_FALSE(enemy.Follower->IsActive);
  EXPECT_EQ(Hand(enemy), held);
  Manager().StartSection();
  // Starting the section switches the follower on within the call, before another frame runs.
  EXPECT_TRUE(enemy.Follower->IsActive);
  Seconds(0.5);
  EXPECT_NE(Hand(enemy), held);
}

TEST_F(RecordedAttackTest, AnEnemyCreatedDuringTheSectionSwingsAtOnce) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  EXPECT_TRUE(enemy.Follower->IsActive);
  const glm::vec3 held = Hand(enemy);
  Seconds(0.25);
  EXPECT_NE(Hand(enemy), held);
}

TEST_F(RecordedAttackTest, PassesFollowOneAnotherForAsLongAsTheEnemyLives) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  const FollowRecordedAttack& follower = *enemy.Follower;
  Frames(1);  // the first pass sets out at the end of the creating frame
  EXPECT_EQ(Hand(enemy), enemy.Attack.Positions.front());
  // Read once for all passes: repeating the attack must leave the prepared path unchanged.
  const glm::vec3 last = follower.Positions.back();
  for (int pass = 0; pass < 3; ++pass) {
    Seconds(follower.Time / 2);
    EXPECT_GT(glm::distance(Hand(enemy), last), 0.05f) << "pass " << pass;
    // Stops one frame short of the pass's end, where the hand is almost at the last point but the
    // next pass has not yet carried it off.
    Frames(FramesFor(follower.Time / 2) - 1);
    EXPECT_LT(glm::distance(Hand(enemy), last), 0.02f) << "pass " << pass;
    Frames(1);  // the next pass sets out from the end of this one
  }
  Seconds(0.1);
  EXPECT_TRUE(follower.FollowTween.IsPlaying());
}

TEST_F(RecordedAttackTest, APassTravelsItsPathAtAConstantRate) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  const FollowRecordedAttack& follower = *enemy.Follower;
  Frames(1);
  // The path begins at the hand's current place, followed by the prepared points. Building the
  // curve with the follower's own resolution keeps the two comparable.
  std::vector<glm::vec3> path{Hand(enemy)};
  path.insert(path.end(), follower.Positions.begin(), follower.Positions.end());
  const engine::CatmullRomPath curve(path, FollowRecordedAttack::kPathResolution);
  // Sampling the quarters matters: a swing that eased in and out evenly would still be right at
  // the half, but off at 0.25 and 0.75.
  for (const float share : {0.25f, 0.5f, 0.75f}) {
    Frames(FramesFor(follower.Time * 0.25));
    EXPECT_LT(glm::distance(Hand(enemy), curve.PointAt(share)), 0.03f) << share;
  }
}

// In frames, a pause is 21 and the second parry comes at 12. The hand is still at frame 20 and
// moving by 23; had the second parry restarted the pause, it would have lasted until 33.
TEST_F(RecordedAttackTest, TwoParriesAFifthOfASecondApartPauseTheSwingOnceFromTheFirst) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  FollowRecordedAttack& follower = *enemy.Follower;
  Seconds(0.3);
  follower.Disable(0.35f);
  const glm::vec3 paused = Hand(enemy);
  Seconds(0.2);
  follower.Disable(0.35f);
  Frames(FramesFor(0.35) - FramesFor(0.2) - 1);
  EXPECT_EQ(Hand(enemy), paused);
  EXPECT_TRUE(follower.InDelay);
  Frames(3);
  EXPECT_FALSE(follower.InDelay);
  EXPECT_NE(Hand(enemy), paused);
  // A third parry, 0.45 s after the first, gets its own whole pause: the second one, ignored,
  // does not cut it short.
  Frames(FramesFor(0.45) - FramesFor(0.35) - 2);
  // This is frame 27 after the first parry. An end left pending by the ignored second one would
  // fall at frame 33, six frames into this pause, so stillness for 20 frames rules it out.
  follower.Disable(0.35f);
  const glm::vec3 pausedAgain = Hand(enemy);
  Frames(FramesFor(0.35) - 1);
  EXPECT_EQ(Hand(enemy), pausedAgain);
  Frames(3);
  EXPECT_NE(Hand(enemy), pausedAgain);
}

TEST_F(RecordedAttackTest, AfterDeathTheHandTargetNeverMovesAgain) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  FollowRecordedAttack& follower = *enemy.Follower;
  Seconds(0.3);
  follower.Disable(0.35f);  // a pause runs through the death
  enemy.TakeDamage(enemy.CurrentHealth);
  ASSERT_TRUE(enemy.IsDead);
  const glm::vec3 stopped = Hand(enemy);
  // Longer than the 0.35 s pause, so the moment at which the swing would have resumed passes
  // within this wait.
  Seconds(1);
  EXPECT_EQ(Hand(enemy), stopped);
  follower.StartAttacking();  // a stopped replay is never restarted
  Seconds(1);
  EXPECT_EQ(Hand(enemy), stopped);
  EXPECT_FALSE(follower.FollowTween.IsActive());
}

}  // namespace
}  // namespace game
