// Every enemy blow is announced by a glint on its weapon a moment before it comes.
#include "combat/enemies/swing_telegraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/bomb_controller.h"
#include "combat/enemies/enemy_shooter.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/enemies/ranged_fixture.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLead = SwingTelegraph::kLeadSeconds;

class SwingTelegraphTest : public test_support::RangedEnemyScene {
 protected:
  static int FramesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
  void Seconds(double seconds) { Frames(FramesFor(seconds)); }
};

// The passes follow one another; the glint rises over the last moments of each and flashes as
// the next one sets out. The first pass, with nothing before it, flashes as it sets out.
TEST_F(SwingTelegraphTest, EachSwordPassIsAnnouncedAsItIsAboutToSetOut) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);  // the first pass sets out at the end of this frame
  const SwingTelegraph& glint = *enemy.Follower->Telegraph;
  const double pass = enemy.Follower->Time;
  ASSERT_GT(pass, 2 * kLead + SwingTelegraph::kFlashSeconds);
  Frames(1);
  EXPECT_GT(glint.Brightness(), 0.8f) << "the first pass flashes";
  for (int next = 1; next <= 3; ++next) {
    Seconds(pass / 2);
    EXPECT_EQ(glint.Brightness(), 0.0f) << "mid-pass " << next;
    Seconds(pass / 2 - kLead / 2);
    const float rising = glint.Brightness();
    EXPECT_GT(rising, 0.0f) << "before pass " << next;
    EXPECT_LT(rising, 0.9f) << "before pass " << next;
    Seconds(kLead / 2);
    EXPECT_GT(glint.Brightness(), 0.6f) << "as pass " << next << " sets out";
  }
}

TEST_F(SwingTelegraphTest, AParryHoldingUpTheSwordHoldsUpItsGlint) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  const SwingTelegraph& glint = *enemy.Follower->Telegraph;
  const double pass = enemy.Follower->Time;
  Seconds(pass - kLead - 0.2);
  enemy.Follower->Disable(0.35f);
  Seconds(0.2 + kLead / 2);  // where the glint would have risen half way
  EXPECT_EQ(glint.Brightness(), 0.0f);
  Seconds(0.35);
  EXPECT_GT(glint.Brightness(), 0.0f);
}

TEST_F(SwingTelegraphTest, ADeadEnemyAnnouncesNothing) {
  Manager().LevelStarted = true;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  engine::Ref<SwingTelegraph> glint = enemy.Follower->Telegraph;
  Seconds(0.5);
  enemy.TakeDamage(enemy.CurrentHealth);
  ASSERT_TRUE(enemy.IsDead);
  enemy.HitDetector->gameObject().SetActive(true);  // even with its tip still out
  for (int frame = 0; frame < FramesFor(3); ++frame) {
    Frames(1);
    ASSERT_TRUE(glint);
    ASSERT_EQ(glint->Brightness(), 0.0f) << "frame " << frame;
  }
}

// From the second projectile on, the glint rises over the moments before each release and
// peaks as it goes, without moving a release.
class ShooterTelegraphTest : public SwingTelegraphTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  int Projectiles() {
    const engine::Scene& scene = engine_.activeScene();
    return static_cast<int>(scene.FindObjectsOfType<ArrowController>().size() +
                            scene.FindObjectsOfType<BombController>().size());
  }
};

TEST_P(ShooterTelegraphTest, EachReleaseAfterTheFirstIsAnnouncedBeforeItGoes) {
  Manager().LevelStarted = true;
  EnemyShooter& shooter = SpawnKind<EnemyShooter>(GetParam(), {8, 0.9f, -2.942f});
  shooter.ShootSpeed = 1;
  ASSERT_TRUE(shooter.Telegraph);
  std::vector<float> brightness;  // per frame
  std::vector<int> releases;      // frames
  int seen = Projectiles();
  for (int frame = 0; frame < FramesFor(5); ++frame) {
    Frames(1);
    brightness.push_back(shooter.Telegraph->Brightness());
    if (Projectiles() > seen) releases.push_back(frame);
    seen = Projectiles();
  }
  ASSERT_GE(releases.size(), 3u);
  for (std::size_t i = 1; i < releases.size(); ++i) {
    const int release = releases[i];
    EXPECT_EQ(brightness[release - FramesFor(kLead + 0.1)], 0.0f) << "release " << i;
    EXPECT_GT(brightness[release - FramesFor(kLead / 2)], 0.0f) << "release " << i;
    EXPECT_GT(brightness[release], 0.6f) << "release " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(ArcherAndBomber, ShooterTelegraphTest,
                         ::testing::Values("Archer", "Bomber"));

}  // namespace
}  // namespace game
