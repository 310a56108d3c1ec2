// The bomb: what it does to the fighter and to enemies, the bat that sends it away, the half
// second it is harmless, and the stage transition during which nothing it touches counts.
#include <gtest/gtest.h>

#include "combat/enemies/bomb_controller.h"
#include "combat/enemies/enemy_bomber.h"
#include "combat/enemies/ranged_fixture.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

constexpr float kDropHeight = 4;  // above what the bomb should fall onto: armed before it lands

class BombTest : public test_support::RangedEnemyScene {
 protected:
  // A bomb let go at rest above `under`, armed on the way down.
  BombController& Drop(glm::vec3 under, int damage) {
    const auto* bomber = templates_.FindEnemy("Bomber")->GetComponent<EnemyBomber>();
    engine::GameObject& bomb = engine::Instantiate(
        *bomber->ProjectileTemplate, under + glm::vec3(0, kDropHeight, 0), glm::quat(1, 0, 0, 0));
    auto& controller = *bomb.GetComponent<BombController>();
    controller.Setup(damage);
    return controller;
  }

  // A swordsman standing far from the fighter with `health` left.
  EnemyStandard& Target(int health) {
    EnemyStandard& enemy = Spawn("Swordsman", {8, 0.9f, -2.942f});
    Frames(1);
    enemy.CurrentHealth = health;
    return enemy;
  }
};

class BombOnFighterTest : public BombTest, public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(BombOnFighterTest, ExplodesOnTheFighterAndHurtsItByItsWholeDamage) {
  const int before = fighter_->CurrentHealth;
  BombController& bomb = Drop(fighter_->transform().position() + GetParam(), 13);
  Frames(90);
  EXPECT_TRUE(bomb.IsExploded);
  EXPECT_EQ(fighter_->CurrentHealth, before - 13);
  EXPECT_FALSE(bomb.Model->activeSelf());
  EXPECT_TRUE(bomb.ExplodeParticles->activeSelf());
  EXPECT_EQ(Played("ExplodeSound"), 1);
}

// On the head, and on a shoulder.
INSTANTIATE_TEST_SUITE_P(WhereItLands, BombOnFighterTest,
                         ::testing::Values(glm::vec3(0), glm::vec3(0.3f, 0, 0)));

TEST_F(BombTest, BesideTheBodyItFallsThroughTheShellUnspent) {
  const int before = fighter_->CurrentHealth;
  // A back corner of the fighter's shell, clear of the body.
  BombController& bomb = Drop(fighter_->transform().position() + glm::vec3(0.9f, 0, 0.78f), 13);
  Frames(60);  // past the fighter's feet; this scene has no floor to stop it
  EXPECT_FALSE(bomb.IsExploded);
  EXPECT_LT(bomb.transform().position().y, fighter_->transform().position().y);
  EXPECT_EQ(fighter_->CurrentHealth, before);
}

struct EnemyHitCase {
  int damage;
  int health;
  bool superWeapon;
  int healthAfter;
  bool countsBombKill;
};

class BombOnEnemyTest : public BombTest, public ::testing::WithParamInterface<EnemyHitCase> {};

TEST_P(BombOnEnemyTest, HurtsAnEnemyByHalfItsDamageHalvesToEven) {
  const EnemyHitCase& c = GetParam();
  HoldMission(MissionType::BOMBKILL);
  GameManager::SuperWeapon = c.superWeapon;
  EnemyStandard& enemy = Target(c.health);
  BombController& bomb = Drop(enemy.transform().position(), c.damage);
  Frames(90);
  GameManager::SuperWeapon = false;
  EXPECT_TRUE(bomb.IsExploded);
  EXPECT_EQ(enemy.CurrentHealth, c.healthAfter);
  EXPECT_EQ(enemy.IsDead, c.healthAfter < 1);
  EXPECT_EQ(HeldProgress(), c.countsBombKill ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Halves, BombOnEnemyTest,
    ::testing::Values(EnemyHitCase{10, 5, false, 0, true},      // 5 reaches 5: a bomb kill
                      EnemyHitCase{5, 10, false, 8, false},     // 2.5 goes to the even 2
                      EnemyHitCase{7, 10, false, 6, false},     // 3.5 goes to the even 4
                      EnemyHitCase{10, 6, false, 1, false},     // 5 short of 6
                      EnemyHitCase{10, 5, true, -10, true},     // the super weapon triples it
                      EnemyHitCase{10, 12, true, -3, false}));  // a kill, but not by the half

struct TipCase {
  const char* owner;
};

class BombBounceTest : public BombTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(BombBounceTest, AnyBladeBatsItUpAndAwayWithoutAnExplosion) {
  HoldMission(MissionType::BOUNCEBOMB);
  // The blade a little left of the bomb's fall: the bomb flies off to the right.
  const glm::vec3 blade(3, 2, -2.942f);
  BareTip(GetParam().owner, blade);
  BombController& bomb = Drop(blade + glm::vec3(0.2f, 0, 0), 10);
  bool bounced = false;
  for (int frame = 0; frame < 90 && !bounced; ++frame) {
    Frames(1);
    bounced = bomb.Rb->velocity().y > 0;
  }
  ASSERT_TRUE(bounced);
  EXPECT_FALSE(bomb.IsExploded);
  EXPECT_GT(bomb.Rb->velocity().x, 0);
  EXPECT_EQ(HeldProgress(), 1);
  EXPECT_EQ(Played("ClashSound"), 1);
}

TEST_F(BombTest, ABladeInFrontOfItsDepthBatsItAlongTheStage) {
  HoldMission(MissionType::BOUNCEBOMB);
  // The fighter's blade swings a little in front of the bodies the bomb flies among.
  const glm::vec3 blade(3, 2, -2.6f);
  BareTip("Player", blade);
  const engine::Ref<BombController> bomb = &Drop({3.2f, 2, -2.942f}, 10);
  bool bounced = false;
  for (int frame = 0; frame < 90 && bomb && !bounced; ++frame) {
    Frames(1);
    bounced = bomb && bomb->Rb->velocity().y > 0;
  }
  ASSERT_TRUE(bounced);
  EXPECT_GT(bomb->Rb->velocity().x, 0);
  EXPECT_FLOAT_EQ(bomb->Rb->velocity().z, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBlade, BombBounceTest,
                         ::testing::Values(TipCase{"Player"}, TipCase{"Enemy"}));

TEST_F(BombTest, DuringAStageTransitionItTouchesNothing) {
  Manager().InTransition = true;
  const int before = fighter_->CurrentHealth;
  BombController& bomb = Drop(fighter_->transform().position(), 13);
  Frames(60);  // past the fighter, and not yet fallen out of the play space
  EXPECT_FALSE(bomb.IsExploded);
  EXPECT_LT(bomb.transform().position().y, fighter_->transform().position().y);
  EXPECT_EQ(fighter_->CurrentHealth, before);
}

TEST_F(BombTest, InItsFirstHalfSecondItTouchesNothing) {
  const int before = fighter_->CurrentHealth;
  const auto* bomber = templates_.FindEnemy("Bomber")->GetComponent<EnemyBomber>();
  engine::GameObject& bomb = engine::Instantiate(
      *bomber->ProjectileTemplate, fighter_->transform().position() + glm::vec3(0, 1.5f, 0),
      glm::quat(1, 0, 0, 0));
  auto& controller = *bomb.GetComponent<BombController>();
  controller.Setup(13);
  Frames(25);
  EXPECT_FALSE(controller.IsExploded);
  EXPECT_EQ(fighter_->CurrentHealth, before);
}

TEST_F(BombTest, OneThatFallsOutOfThePlaySpaceIsGone) {
  // Nothing below it in this scene: it falls and falls.
  const engine::Ref<BombController> bomb = &Drop({30, 0, -2.942f}, 10);
  Frames(60 * 4);
  EXPECT_FALSE(bomb && bomb->gameObject().activeSelf());
}

TEST_F(BombTest, AnExplodedBombIsGoneTwoSecondsLater) {
  const engine::Ref<BombController> bomb = &Drop(fighter_->transform().position(), 13);
  int frames = 0;
  while (bomb && !bomb->IsExploded && frames++ < 120) Frames(1);
  ASSERT_TRUE(bomb && bomb->IsExploded);
  // Counted in game time: the blast's hit-stop adds frames that add next to none.
  GameSeconds((60 * 2 - 3) / 60.0);
  EXPECT_TRUE(bomb && bomb->gameObject().activeSelf());
  GameSeconds(4 / 60.0);
  EXPECT_FALSE(bomb && bomb->gameObject().activeSelf());
}

// Where a bomb's first throw went before it was thrown again: onto the fighter, or out of play.
class SpentBombTest : public BombTest, public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(SpentBombTest, ThrownAgainItFallsAndExplodesAsANewBombDoes) {
  const glm::vec3 above(0, kDropHeight, 0);
  const BombController& first =
      ThrowBomb(fighter_->transform().position() + GetParam() + above, 13);
  GameSeconds(5);
  ASSERT_FALSE(first.gameObject().activeSelf()) << "the first throw has not ended";

  const int before = fighter_->CurrentHealth;
  BombController& again = ThrowBomb(fighter_->transform().position() + above, 13);
  ASSERT_EQ(&again, &first) << "a new bomb was made instead";
  EXPECT_FALSE(again.IsExploded);
  EXPECT_FALSE(again.Rb->isKinematic);
  EXPECT_TRUE(again.Model->activeSelf());
  EXPECT_FALSE(again.ExplodeParticles->activeSelf());
  Frames(90);
  EXPECT_TRUE(again.IsExploded);
  EXPECT_EQ(fighter_->CurrentHealth, before - 13);
  EXPECT_FALSE(again.Model->activeSelf());
  EXPECT_TRUE(again.ExplodeParticles->activeSelf());
}

// Onto the fighter, and far off the stage, where nothing stops its fall.
INSTANTIATE_TEST_SUITE_P(WhereTheFirstWent, SpentBombTest,
                         ::testing::Values(glm::vec3(0), glm::vec3(30, 0, 0)));

}  // namespace
}  // namespace game
