// The archer: where it stands, how often it shoots, how its damage grows, and what disarming
// it stops.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/ranged_fixture.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

class EnemyArcherTest : public test_support::RangedEnemyScene {
 protected:
  // Counts the arrow components the active scene holds at this moment. It has no memory of
  // releases, so a test that wants those must watch for the count to rise.
  [[nodiscard]] int ArrowsInFlight() {
    return static_cast<int>(engine_.activeScene().FindObjectsOfType<ArrowController>().size());
  }
};

// `shift` is the signed step along x from the spawn point to where the archer ends up. With a
// spawn at 6, Right gives 6 - 2.5 = 3.5, while Left and Starting give 6 + 1.5 = 7.5.
struct PlacementCase {
  SpawnArea area;
  float shift;
};

class ArcherPlacementTest : public EnemyArcherTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ArcherPlacementTest, StandsBesideItsSpawnPointInTheEnemiesLane) {
  EnemyArcher& archer = SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f}, GetParam().area);
  const glm::vec3 at = archer.transform().position();
  EXPECT_FLOAT_EQ(at.x, 6 + GetParam().shift);
  EXPECT_FLOAT_EQ(at.y, 0.9f);
  EXPECT_FLOAT_EQ(at.z, EnemyController::kSpawnDepth);
}

INSTANTIATE_TEST_SUITE_P(EveryArea, ArcherPlacementTest,
                         ::testing::Values(PlacementCase{SpawnArea::Right, -2.5f},
                                           PlacementCase{SpawnArea::Left, 1.5f},
                                           PlacementCase{SpawnArea::Starting, 1.5f}));

// Expected releases are 0.1, 1.2, 2.3 and 3.4 seconds after the start. A fifth would be due at
// 4.5, just past the 4.4 second window, so exactly four must be recorded.
TEST_F(EnemyArcherTest, WithShootSpeedOneLoosesAnArrowEveryOnePointOneSeconds) {
  Manager().LevelStarted = true;
  EnemyArcher& archer = SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f});
  archer.ShootSpeed = 1;
  std::vector<double> releases;
  // Game time: an arrow striking the fighter stops the action for a few frames.
  const double start = engine_.time().timeSeconds();
  double now = 0;
  int seen = ArrowsInFlight();
  while (now < 4.4) {
    Frames(1);
    now = engine_.time().timeSeconds() - start;
    if (ArrowsInFlight() > seen) releases.push_back(now);
    // Updated on every frame, not just after a release: when a spent arrow leaves the scene the
    // baseline drops with it, and the next arrow still shows as a rise.
    seen = ArrowsInFlight();
  }
  ASSERT_EQ(releases.size(), 4u);
  for (std::size_t i = 0; i < releases.size(); ++i) {
    // The tolerance is a frame and a half, 0.025 seconds, because a release is noticed only at the
    // end of the frame in which it happens.
    EXPECT_NEAR(releases[i], 0.1 + 1.1 * static_cast<double>(i), 1.5 / 60.0) << i;
  }
}

// Along the lane at the blade's depth, a blade can meet the arrow; left alone it still strikes.
TEST_F(EnemyArcherTest, ItsArrowFliesAtTheDepthOfTheFightersBladeAndStrikesTheFighter) {
  // Set before the spawn, so the archer shoots without waiting for the section's start event.
  Manager().LevelStarted = true;
  SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f});
  const int health = fighter_->CurrentHealth;
  const ArrowController* arrow = nullptr;
  for (int frame = 0; frame < 30 && !arrow; ++frame) {
    Frames(1);
    const auto arrows = engine_.activeScene().FindObjectsOfType<ArrowController>();
    if (!arrows.empty()) arrow = arrows.front();
  }
  ASSERT_NE(arrow, nullptr);
  // Read before any further frame runs, since the arrow may be gone once it strikes.
  EXPECT_NEAR(arrow->transform().position().z, fighter_->BladeDepth(), 1e-4f);
  // Keeps the check above meaningful: if blade and body shared one depth, an arrow flying at the
  // body's depth would pass as well.
  EXPECT_GT(std::abs(fighter_->BladeDepth() - fighter_->transform().position().z), 0.3f);
  for (int frame = 0; frame < 60 && fighter_->CurrentHealth == health; ++frame) Frames(1);
  EXPECT_LT(fighter_->CurrentHealth, health);
}

TEST_F(EnemyArcherTest, WaitsForTheSectionToStartBeforeItShoots) {
  EnemyArcher& archer = SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f});
  Frames(120);
  EXPECT_EQ(ArrowsInFlight(), 0);
  EXPECT_FALSE(archer.IsShooting);
  // The event alone sets the archer shooting; the test leaves `LevelStarted` untouched. Twelve
  // frames, 0.2 seconds, are enough for the first arrow and too few for a second.
  Manager().OnSectionStart.Raise();
  Frames(12);
  EXPECT_EQ(ArrowsInFlight(), 1);
}

struct DamageCase {
  int level;
  int damage;
};

class ArcherDamageTest : public EnemyArcherTest,
                         public ::testing::WithParamInterface<DamageCase> {};

// Damage is the authored 8 times one plus a tenth per level: level 5 gives 8 * 1.5 = 12, and level
// 3 gives 10.4, rounded to 10. The level is saved before the spawn because the damage is read
// straight after it, with no frame between.
TEST_P(ArcherDamageTest, GrowsATenthPerChapterReachedHalvesToEven) {
  SaveMgr::SaveData->CurrentLevel = GetParam().level;
  EnemyArcher& archer = SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f});
  EXPECT_EQ(archer.Damage, GetParam().damage);
}

// The shipped archer's authored damage is 8.
INSTANTIATE_TEST_SUITE_P(Levels, ArcherDamageTest,
                         ::testing::Values(DamageCase{0, 8}, DamageCase{5, 12}, DamageCase{3, 10},
                                           DamageCase{10, 16}));

TEST_F(EnemyArcherTest, DisarmedItShootsNoMoreButKeepsFacingTheFighter) {
  Manager().LevelStarted = true;
  EnemyArcher& archer = SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f});
  Frames(12);
  ASSERT_EQ(ArrowsInFlight(), 1);
  archer.Disarm();
  EXPECT_TRUE(archer.Disarmed);
  ASSERT_TRUE(archer.Weapon);
  EXPECT_EQ(archer.Weapon->transform().parent(), nullptr);  // the bow falls loose
  Frames(60 * 4);
  EXPECT_LE(ArrowsInFlight(), 1);  // only the one loosed before, until it is gone
  EXPECT_LT(archer.transform().forward().x, -0.99f);  // the fighter stands to its left

  // At x 12 the fighter is to the right of the archer, so a disarmed archer that still tracks it
  // has to turn from -x to +x.
  fighter_->transform().SetPosition({12, 0.9f, -2.942f});
  Frames(2);
  EXPECT_GT(archer.transform().forward().x, 0.99f);
}

TEST_F(EnemyArcherTest, DeadItFallsAsARagdollAndDropsItsBow) {
  Manager().LevelStarted = true;
  EnemyArcher& archer = SpawnKind<EnemyArcher>("Archer", {6, 0.9f, -2.942f});
  archer.ShootSpeed = 1;
  // One frame starts the draw but ends well before the release at about 0.1 seconds, so the archer
  // dies with an arrow on the string.
  Frames(1);
  archer.TakeDamage(archer.CurrentHealth);
  ASSERT_TRUE(archer.IsDead);
  EXPECT_FALSE(archer.IsShooting);
  ASSERT_TRUE(archer.CurrentSkin && archer.CurrentSkin->Pelvis);
  // A pelvis that is no longer kinematic is moved by physics, which is how the test recognises a
  // ragdoll.
  EXPECT_FALSE(archer.CurrentSkin->Pelvis->isKinematic);
  EXPECT_TRUE(archer.Disarmed);
  // Three seconds would hold further releases at about 1.2 and 2.3 if shooting went on. The sound
  // is counted instead of the arrows because an arrow may have left the scene by the end.
  Frames(60 * 3);
  // The arrow drawn as it died is loosed; none after it.
  EXPECT_EQ(Played("ShootArrowSound"), 1);
}

}  // namespace
}  // namespace game
