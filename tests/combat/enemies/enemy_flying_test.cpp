// The flying creature: where it is placed, how it homes and turns, what its strike does, the
// swat of the fighter's blade, and its death.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/enemies/enemy_flying.h"
#include "combat/enemies/flying_enemy_movement.h"
#include "combat/enemies/ranged_fixture.h"
#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "platform/engine/random.h"

namespace game {
namespace {

constexpr glm::vec3 kSpot{6, 0.9f, -2.942f};

class EnemyFlyingTest : public test_support::RangedEnemyScene {
 protected:
  EnemyFlying& SpawnBat(glm::vec3 at = kSpot, SpawnArea area = SpawnArea::Right) {
    return SpawnKind<EnemyFlying>("Bat", at, area);
  }
  static FlyingEnemyMovement& Movement(EnemyFlying& bat) {
    return *bat.gameObject().GetComponent<FlyingEnemyMovement>();
  }
};

struct PlacementCase {
  SpawnArea area;
  float lowestSide;
};

class FlyerPlacementTest : public EnemyFlyingTest,
                           public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(FlyerPlacementTest, HighAboveItsSpotAndBesideIt) {
  engine::Random::Shared().Seed(7);
  float lowestSide = 10;
  float highestSide = -10;
  for (int i = 0; i < 40; ++i) {
    EnemyFlying& bat = SpawnBat(kSpot, GetParam().area);
    const glm::vec3 at = bat.transform().position();
    EXPECT_GE(at.y - kSpot.y, 3.0f);
    EXPECT_LE(at.y - kSpot.y, 6.0f);
    EXPECT_FLOAT_EQ(at.z, EnemyController::kSpawnDepth);
    lowestSide = std::min(lowestSide, at.x - kSpot.x);
    highestSide = std::max(highestSide, at.x - kSpot.x);
    engine::Destroy(bat.gameObject());
  }
  EXPECT_GE(lowestSide, GetParam().lowestSide);
  EXPECT_LT(lowestSide, GetParam().lowestSide + 0.5f);
  EXPECT_LE(highestSide, 1.5f);
  EXPECT_GT(highestSide, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryArea, FlyerPlacementTest,
                         ::testing::Values(PlacementCase{SpawnArea::Left, 0},
                                           PlacementCase{SpawnArea::Right, -1.5f},
                                           PlacementCase{SpawnArea::Starting, -1.5f}));

struct YawCase {
  float yaw;
  float clamped;
};

class FlyerYawTest : public ::testing::TestWithParam<YawCase> {};

TEST_P(FlyerYawTest, NeverTurnsMoreThanFiftyDegreesFromStraightAhead) {
  EXPECT_FLOAT_EQ(FlyingEnemyMovement::ClampAngle(GetParam().yaw, -50, 50), GetParam().clamped);
}

INSTANTIATE_TEST_SUITE_P(Headings, FlyerYawTest,
                         ::testing::Values(YawCase{200, 310}, YawCase{100, 50}, YawCase{30, 30},
                                           YawCase{330, 330}, YawCase{-20, 340}, YawCase{-100, 310},
                                           YawCase{0, 0}));

struct DamageCase {
  int level;
  int enemyDamage;
  int strike;
};

class FlyerDamageTest : public EnemyFlyingTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(FlyerDamageTest, ItsStrikeGrowsATenthPerChapterReached) {
  SaveMgr::SaveData->CurrentLevel = GetParam().level;
  EnemyFlying& bat = SpawnBat();
  bat.Damage = GetParam().enemyDamage;
  Frames(1);
  EXPECT_EQ(Movement(bat).Damage, GetParam().strike);
}

INSTANTIATE_TEST_SUITE_P(Levels, FlyerDamageTest,
                         ::testing::Values(DamageCase{0, 10, 10}, DamageCase{3, 10, 13},
                                           DamageCase{5, 5, 8}, DamageCase{5, 3, 4}));

TEST_F(EnemyFlyingTest, HoversUntilTheSectionStartsThenHomesJustAboveTheFighterAtItsBladesDepth) {
  EnemyFlying& bat = SpawnBat();
  const glm::vec3 placed = bat.transform().position();
  Frames(60);
  EXPECT_EQ(bat.transform().position(), placed);

  Manager().LevelStarted = true;
  Frames(1);
  const glm::vec3 target = fighter_->transform().position() + glm::vec3(0, 1, 0);
  // In depth it keeps to where the fighter's blade swings, within the blade's reach.
  const glm::vec3 aim(target.x, target.y, fighter_->Tip->position().z);
  const float speed = Movement(bat).Speed;
  EXPECT_NEAR(glm::distance(bat.transform().position(), placed), speed / 60, 1e-3f);
  EXPECT_NEAR(
      glm::dot(glm::normalize(bat.transform().position() - placed), glm::normalize(aim - placed)),
      1, 1e-4f);
  EXPECT_NEAR(glm::distance(Movement(bat).TargetPos, aim), 0, 1e-4f);
}

TEST_F(EnemyFlyingTest, ItsStrikeHurtsAndThrowsTheFighterBack) {
  fighter_->Rb->SetKinematic(false);
  fighter_->Rb->SetUseGravity(false);
  const int before = fighter_->CurrentHealth;
  EnemyFlying& bat = SpawnBat();
  Frames(1);
  // Let go beside the fighter, the bat's strike reaches its body at once.
  bat.transform().SetPosition(fighter_->transform().position() + glm::vec3(0.6f, 1, 0.9f));
  Frames(2);
  EXPECT_EQ(fighter_->CurrentHealth, before - Movement(bat).Damage);
  EXPECT_LT(fighter_->Rb->velocity().x, -1);  // thrown away from the bat, to the left
}

struct SwatCase {
  bool kills;
};

// Kills the flyer it touches, as the weapon's own hit does, before the frame ends.
class KillingBlade : public engine::Component {
 protected:
  void OnCollisionEnter(const engine::Collision& collision) override {
    if (auto* flyer = collision.gameObject->GetComponent<EnemyFlying>()) {
      flyer->TakeDamage(flyer->CurrentHealth);
    }
  }
};

class FlyerSwatTest : public EnemyFlyingTest, public ::testing::WithParamInterface<SwatCase> {};

TEST_P(FlyerSwatTest, TheBladeSwatsItAwayUnlessTheBlowKillsIt) {
  // The fighter far to the left: a death throws the bat to the right, the swat lifts it.
  fighter_->transform().SetPosition({-20, 0.9f, -2.942f});
  EnemyFlying& bat = SpawnBat({6, -3, -2.942f});
  Frames(1);
  const glm::vec3 at = bat.transform().position();
  engine::GameObject& blade = BareTip("Player", at - glm::vec3(0, 1.4f, 0), 0.5f);
  if (GetParam().kills) blade.AddComponent<KillingBlade>();
  blade.transform().root().SetPosition(at - glm::vec3(0, 3, 0));
  blade.transform().SetPosition(at - glm::vec3(0, 0.7f, 0));  // into the bat
  Frames(2);
  EXPECT_EQ(bat.IsDead, GetParam().kills);
  if (GetParam().kills) {
    EXPECT_LT(bat.Rb->velocity().y, 1);
  } else {
    EXPECT_GT(bat.Rb->velocity().y, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Blows, FlyerSwatTest, ::testing::Values(SwatCase{false}, SwatCase{true}));

TEST_F(EnemyFlyingTest, DeadItFallsAndIsPutAwayOnceOutOfThePlaySpace) {
  Manager().LevelStarted = true;
  const int remaining = Manager().EnemiesRemaining;
  EnemyFlying& bat = SpawnBat();
  Frames(1);
  bat.TakeDamage(bat.CurrentHealth);
  ASSERT_TRUE(bat.IsDead);
  EXPECT_EQ(Manager().EnemiesRemaining, remaining - 1);  // it counts toward the section's end
  EXPECT_FALSE(Movement(bat).enabled());
  EXPECT_TRUE(bat.Rb->useGravity);
  const engine::Ref<engine::GameObject> body = bat.gameObject();
  Frames(60 * 4);  // nothing below it here
  EXPECT_FALSE(body && body->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Flyers hover higher than a stage's end walls rise; one struck dead above a wall is thrown
// outward by the blow, and falls back onto the stage instead of over the wall.
TEST_F(EnemyFlyingTest, StruckDeadAboveAWallItFallsOntoTheStage) {
  const StageData* templ = templates_.FindStage(StageType::Forest_Stage_1);
  ASSERT_NE(templ, nullptr);
  auto& stage = *engine::Instantiate(templ->gameObject(), glm::vec3(0), glm::quat(1, 0, 0, 0))
                     .GetComponent<StageData>();
  stage.transform().Rotate({0, -90, 0});
  Manager().CurrentStage = &stage;
  const engine::Bounds floor = MeshBounds(stage);
  EnemyFlying& bat = SpawnBat();
  Frames(1);
  const glm::vec3 aboveTheWall(floor.max().x - 0.5f, floor.max().y + 6, kSpot.z);
  bat.transform().SetPosition(aboveTheWall);
  bat.TakeDamage(bat.CurrentHealth);
  ASSERT_TRUE(bat.IsDead);
  Frames(60 * 3);
  const glm::vec3 at = bat.transform().position();
  EXPECT_LE(at.x, floor.max().x);
  EXPECT_GT(at.y, floor.max().y - 0.5f);
  EXPECT_LT(at.y, floor.max().y + 1);  // lying on the floor
}

}  // namespace
}  // namespace game
