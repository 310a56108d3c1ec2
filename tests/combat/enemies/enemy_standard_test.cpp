/*
 * Spawns melee enemies from the shipped templates and checks how they take and deal damage, lose
 * their weapon, walk, size themselves for a duel and die. The fixture's fighter stands at x = 0,
 * so an enemy's x doubles as its distance from the fighter and a negative Dir.x means walking
 * toward it. Chapter level and duel choices are read while an enemy spawns, so tests write those
 * globals first and spawn afterwards. The parameterized tests carry their expected results in the
 * rows.
 */
#include "combat/enemies/enemy_standard.h"

#include "combat/enemies/enemy_fixture.h"
#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/hit_detector.h"
#include "combat/round_half_even.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "platform/physics/joint.h"

namespace game {
namespace {

using MeleeEnemyTest = test_support::EnemyScene;

struct DamageCase {
  bool disarmed;
  bool superWeapon;
  int hit;
  int taken;
};

class DisarmedDamageTest : public MeleeEnemyTest,
                           public ::testing::WithParamInterface<DamageCase> {};

// The two factors multiply: a hit of 10 costs 20 when disarmed, a hit of 12 costs 36 under the
// super weapon, and with both a hit of 10 costs 10 * 2 * 3 = 60.
TEST_P(DisarmedDamageTest, ADisarmedEnemyTakesDoubleAndTheSuperWeaponTriplesThat) {
  const DamageCase& c = GetParam();
  EnemyStandard& enemy = Spawn("Knight", {5, 0.9f, 0});
  Frames(1);
  if (c.disarmed) enemy.Disarm();
  // Written in every row, false included, because the flag belongs to no single enemy and would
  // otherwise carry over from an earlier row.
  GameManager::SuperWeapon = c.superWeapon;
  // Read after the disarm, so the difference below is the loss from this one hit.
  const int before = enemy.CurrentHealth;
  enemy.TakeDamage(c.hit);
  EXPECT_EQ(before - enemy.CurrentHealth, c.taken);
}

INSTANTIATE_TEST_SUITE_P(Hits, DisarmedDamageTest,
                         ::testing::Values(DamageCase{false, false, 10, 10},
                                           DamageCase{true, false, 10, 20},
                                           DamageCase{false, true, 12, 36},
                                           DamageCase{true, true, 10, 60}));

struct ChapterDamageCase {
  int level;
  const char* templ;  // authored damage 10 (Legionary) or 8 (Swordsman)
  int damage;
};

class ChapterDamageTest : public MeleeEnemyTest,
                          public ::testing::WithParamInterface<ChapterDamageCase> {};

// Expected damage is the authored value times (1 + level / 20), with ties going to the even
// number. Swordsman at level 2: 8 * 1.1 = 8.8, so 9. Legionary at level 5: 10 * 1.25 = 12.5, so 12
// and not 13.
TEST_P(ChapterDamageTest, DamageGrowsATwentiethPerChapterRoundedToEvenAndArmsTheWeapon) {
  const ChapterDamageCase& c = GetParam();
  SaveMgr::SaveData->CurrentLevel = c.level;
  const EnemyStandard& enemy = Spawn(c.templ, {5, 0.9f, 0});
  EXPECT_EQ(enemy.Damage, c.damage);
  // The weapon's hit detector keeps its own Damage, which has to follow the enemy's.
  EXPECT_EQ(enemy.HitDetector->gameObject().GetComponent<HitDetector>()->Damage, c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, ChapterDamageTest,
    ::testing::Values(ChapterDamageCase{0, "Legionary", 10}, ChapterDamageCase{2, "Swordsman", 9},
                      ChapterDamageCase{2, "Legionary", 11}, ChapterDamageCase{4, "Legionary", 12},
                      ChapterDamageCase{5, "Legionary", 12}, ChapterDamageCase{5, "Swordsman", 10},
                      ChapterDamageCase{10, "Legionary", 15}));

TEST_F(MeleeEnemyTest, ASuccessfulDisarmDropsTheWeaponAsALooseBody) {
  fighter_->Disarm = 100;  // every roll succeeds
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  // Looked up while the weapon is still held: the blow below cuts its link to the enemy, and the
  // test then needs the weapon itself to see that it has no parent.
  const engine::Transform* weapon = enemy.HitDetector->parent()->parent();
  enemy.TakeDamage(1);
  EXPECT_TRUE(enemy.Disarmed);
  EXPECT_FALSE(enemy.HitDetector->gameObject().activeSelf());
  EXPECT_EQ(weapon->parent(), nullptr);
  const auto& held = *weapon->gameObject().GetComponent<WeaponData>();
  EXPECT_FALSE(held.Rb->isKinematic);
  EXPECT_TRUE(held.Rb->useGravity);
  EXPECT_TRUE(held.Collider->enabled());
}

TEST_F(MeleeEnemyTest, ADroppedWeaponFallsStraightFromTheHand) {
  fighter_->Disarm = 100;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  const engine::Transform& weapon = *enemy.HitDetector->parent()->parent();
  const glm::vec3 held = weapon.position();
  enemy.TakeDamage(1);
  Frames(20);
  const glm::vec3 fell = weapon.position();
  // Only x and z are compared, so the fall itself does not count as drift; a weapon flung aside by
  // leftover motion or a collision would exceed the quarter unit.
  EXPECT_LT(glm::distance(glm::vec2(fell.x, fell.z), glm::vec2(held.x, held.z)), 0.25f);
  EXPECT_LT(fell.y, held.y);
}

TEST_F(MeleeEnemyTest, AnUnarmedTemplateNeitherSwingsAWeaponNorWalks) {
  EnemyStandard& dummy = Spawn("TrainingDummy", {3, 0.9f, 0});
  // The section really starts here, so the dummy's stillness comes from its template and not from
  // waiting for the start.
  Manager().StartSection();
  Frames(60);
  EXPECT_FALSE(dummy.HitDetector->gameObject().activeInHierarchy());
  EXPECT_FALSE(dummy.EnemyMovement->enabled());
  EXPECT_FLOAT_EQ(dummy.transform().position().x, 3);
}

TEST_F(MeleeEnemyTest, AnArmedEnemyCloseInWalksUnderItsSwingingWeapon) {
  EnemyStandard& enemy = Spawn("Swordsman", {4, 0.9f, 0});
  Manager().StartSection();
  Frames(30);
  // The recorded swing reaches toward the fighter, so keeping under it walks the enemy in.
  const float tipSide = enemy.HitDetector->position().x - enemy.transform().position().x;
  EXPECT_LT(tipSide, 0);
  EXPECT_LT(enemy.Dir.x, 0);
  EXPECT_LT(enemy.transform().position().x, 4);
}

// Ten seconds of frames is ample time to close three units, so the final position shows where the
// enemy is held, not how far it has got.
TEST_F(MeleeEnemyTest, AWalkingEnemyStopsWhereItMeetsTheFighterInsteadOfPassingThrough) {
  EnemyStandard& enemy = Spawn("Swordsman", {3, 0.9f, 0});
  Manager().StartSection();
  fighter_->CurrentHealth = 1000;  // it outlives the swordsman's blows
  Frames(600);
  EXPECT_LT(enemy.Dir.x, 0) << "it still presses toward the fighter";
  // Where the two shells touch.
  const auto reach = [](const engine::Component& root) {
    // The capsule's radius is in local units; the scale turns it into a world distance, so
    // differently scaled bodies compare correctly.
    return root.gameObject().GetComponent<engine::CapsuleCollider>()->radius *
           root.transform().lossyScale().x;
  };
  // With the fighter at x = 0, the enemy's x is the gap between the centres, which at contact
  // equals the two radii added together.
  EXPECT_NEAR(enemy.transform().position().x, reach(enemy) + reach(*fighter_), 0.05f);
}

// Walking moves transforms directly: the enemy behind halts where the two shells touch instead
// of walking into the one in front.
TEST_F(MeleeEnemyTest, AnEnemyWalkingUpBehindAnotherStopsAtItsBackInsteadOfEnteringIt) {
  EnemyStandard& front = Spawn("TrainingDummy", {3, 0.9f, 0});  // unarmed: it stands still
  EnemyStandard& behind = Spawn("Swordsman", {6, 0.9f, 0});
  Manager().StartSection();
  Frames(600);
  // Still pressing forward shows that it was blocked by the body in front and did not simply give
  // up walking.
  EXPECT_LT(behind.Dir.x, 0) << "it still presses toward the fighter";
  const auto reach = [](const engine::Component& root) {
    return root.gameObject().GetComponent<engine::CapsuleCollider>()->radius *
           root.transform().lossyScale().x;
  };
  EXPECT_GE(behind.transform().position().x - front.transform().position().x,
            reach(front) + reach(behind) - 0.05f);
}

struct DuelCase {
  int playerHealth, playerDamage;
};

class DuelStatsTest : public MeleeEnemyTest, public ::testing::WithParamInterface<DuelCase> {};

// Predicts each random draw by running a second generator from the same seed. The enemy's stats
// are recomputed from the fighter's on every call, so one enemy serves all twenty seeds without
// results compounding.
TEST_P(DuelStatsTest, TheOpponentMeasuresItselfAgainstThePlayersFighter) {
  const DuelCase& c = GetParam();
  fighter_->MaxHealth = c.playerHealth;
  fighter_->BaseDamage = c.playerDamage;
  EnemyStandard& enemy = Spawn("Duelist", {5, 0.9f, 0});
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random probe(seed);
    // The draws must come in the order SetPvPStats makes them, health before damage; swapping them
    // or adding a draw ahead of them shifts the sequence and breaks the prediction.
    const float healthShare = probe.Range(0.75f, 2.0f);
    const float damageShare = probe.Range(0.25f, 0.65f);
    engine::Random::Shared().Seed(seed);
    enemy.SetPvPStats();
    EXPECT_EQ(enemy.MaxHealth, RoundHalfEven(healthShare * static_cast<float>(c.playerHealth)));
    const int share = RoundHalfEven(damageShare * static_cast<float>(c.playerDamage));
    // Damage never drops below 10. A player damage of 10 gives a share of at most 6.5, so that row
    // rests on the floor for every seed, while 40 gives shares from 10 to 26.
    EXPECT_EQ(enemy.Damage, share > 10 ? share : 10);
    EXPECT_EQ(enemy.HitDetector->gameObject().GetComponent<HitDetector>()->Damage, enemy.Damage);
  }
}

INSTANTIATE_TEST_SUITE_P(Players, DuelStatsTest,
                         ::testing::Values(DuelCase{150, 20}, DuelCase{100, 40},
                                           DuelCase{200, 10}));

TEST_F(MeleeEnemyTest, ADuelOpponentWearsTheDrawnWeaponAndHatAndPaysTheReward) {
  GameManager::PvpMode = true;
  GameManager::PvpWeapon = 3;
  GameManager::PvpHat = 2;
  GameManager::PvpReward = 77;
  fighter_->MaxHealth = 150;
  fighter_->BaseDamage = 40;
  EnemyStandard& opponent = Spawn("Duelist", {5, 0.9f, 0});
  Frames(1);
  EXPECT_EQ(opponent.WeaponData.get(), templates_.Weapons[3].get());
  EXPECT_EQ(opponent.GoldDrop, 77);
  ASSERT_TRUE(opponent.Hat);
  EXPECT_EQ(opponent.Hat->transform().parent(), opponent.Skin->Head.get());
  // The hat is matched by type, whereas the weapon data above must be the very object in the
  // template list.
  EXPECT_EQ(opponent.Hat->GetComponent<HatData>()->Type, templates_.Hats[2]->Type);
  EXPECT_EQ(opponent.CurrentHealth, opponent.MaxHealth);
  // The health share runs from 0.75 to 2 of the player's 150: 112.5 rounds to the even 112, and
  // the top is 300.
  EXPECT_GE(opponent.MaxHealth, 112);  // at least three quarters of the player's
  EXPECT_LE(opponent.MaxHealth, 300);
}

TEST_F(MeleeEnemyTest, DeathLetsTheBodyGoAndStopsEverythingItDid) {
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  int deaths = 0;
  const engine::Subscription counted = enemy.OnDeath.Subscribe([&deaths] { ++deaths; });
  // Capturing starts after the spawn, which traces an event of its own; the exact list below would
  // otherwise hold more than the death.
  engine::Trace::Capture trace;
  enemy.TakeDamage(enemy.CurrentHealth);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(enemy.Disarmed);
  EXPECT_FALSE(enemy.HitDetector->gameObject().activeSelf());
  EXPECT_FALSE(enemy.EnemyMovement->enabled());
  EXPECT_FALSE(enemy.FixedJoint->connectedBody);
  // The spawn made the enemy's own body kinematic, yet the pelvis must be left to the physics so
  // that the corpse can fall.
  EXPECT_FALSE(enemy.Skin->Pelvis->simulatedKinematic());
  // Asserted, not just expected, because the next line indexes the first traced entry.
  ASSERT_EQ(trace.events(), std::vector<std::string>{"EnemyDied"});
  EXPECT_EQ(trace.lines()[0]["template"], "Swordsman");
  enemy.TakeDamage(5);  // a dead enemy ignores damage: it dies once
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace game
