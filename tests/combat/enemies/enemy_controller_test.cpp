/*
 * Checks what enemies do from template to death, mostly through the melee swordsman: how they are
 * built, placed, scaled, armed, set walking and counted when they die. A typical test spawns an
 * enemy from the shared templates, steps a few frames and reads the enemy back. The manager, the
 * save data and the fighter are shared state that steers the result, so the order of setup
 * matters. Values used while dressing must be set before the spawn, and the authored health before
 * the first frame. Tests that count a death first set the enemies remaining to two.
 */
#include "combat/enemies/enemy_controller.h"

#include "combat/enemies/enemy_fixture.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "platform/anim/ik_chain.h"

namespace game {
namespace {

using EnemyTest = test_support::EnemyScene;

TEST_F(EnemyTest, EveryAuthoredEnemyHasATaggedTemplateWithItsParts) {
  for (const EnemyParams& params : test_support::ShippedContent().Enemies) {
    engine::GameObject* templ = templates_.FindEnemy(params.Name);
    ASSERT_NE(templ, nullptr) << params.Name;
    EXPECT_EQ(templ->tag(), "Enemy");
    const auto* kind = templ->GetComponent<EnemyController>();
    ASSERT_NE(kind, nullptr) << params.Name;
    EXPECT_EQ(kind->Kind, params.kind()) << params.Name;
    // Ranged kinds are checked for tag and kind only; the parts below are required of the melee
    // component alone.
    if (params.kind() != EnemyKind::Melee) continue;
    const auto* enemy = templ->GetComponent<EnemyStandard>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->HitDetector->gameObject().name(), "Tip");
    EXPECT_EQ(enemy->Follower->transform().parent(), &templ->transform());
  }
}

// The first spawn asks for depth 0 and is moved to -2.942, while x and y stay as asked. Only the
// left spawn is turned, by half a circle about y.
TEST_F(EnemyTest, ASpawnStandsInTheEnemiesLaneAndTheLeftOneIsTurned) {
  const EnemyStandard& right = Spawn("Swordsman", {5, 1.2f, 0});
  EXPECT_EQ(right.transform().position(), glm::vec3(5, 1.2f, -2.942f));
  EXPECT_NEAR(right.transform().eulerAngles().y, 0, 1e-3f);
  const EnemyStandard& left = Spawn("Swordsman", {-5, 1.2f, -2.942f}, SpawnArea::Left);
  EXPECT_EQ(left.transform().position(), glm::vec3(-5, 1.2f, -2.942f));
  EXPECT_NEAR(left.transform().eulerAngles().y, 180, 1e-3f);
}

TEST_F(EnemyTest, AnEnemyJoinsTheCameraOnlyWithinSevenAndAHalfUnits) {
  EnemyStandard& enemy = Spawn("Swordsman", {10, 0.9f, 0});
  Frames(2);
  EXPECT_FALSE(enemy.AddedToCamera);
  // FindMember gives -1 for a transform that is not in the group. The 1 expected further down is
  // the second place, behind a member already at index 0.
  EXPECT_EQ(TargetGroup().FindMember(enemy.transform()), -1);
  enemy.transform().SetPosition({7.4f, 0.9f, -2.942f});
  Frames(1);
  EXPECT_TRUE(enemy.AddedToCamera);
  EXPECT_EQ(TargetGroup().FindMember(enemy.transform()), 1);
}

struct HealthCase {
  int level, authored, scaled;
};

class EnemyHealthTest : public EnemyTest, public ::testing::WithParamInterface<HealthCase> {};

// Health is the authored value times one plus a quarter per level, with ties going to the even
// number. At level 2, 41 gives 61.5 and becomes 62, but 43 gives 64.5 and becomes 64. At level 3,
// 42 gives 73.5 and becomes 74, but 46 gives 80.5 and becomes 80.
TEST_P(EnemyHealthTest, HealthGrowsAQuarterPerChapterRoundedToEven) {
  const HealthCase& c = GetParam();
  SaveMgr::SaveData->CurrentLevel = c.level;
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  // Replaces the template's health between the spawn and the first frame, so the scaling works on
  // this number. Set after that frame, it would stay unscaled.
  enemy.MaxHealth = c.authored;
  Frames(1);  // health is set when the enemy first becomes active
  EXPECT_EQ(enemy.MaxHealth, c.scaled);
  EXPECT_EQ(enemy.CurrentHealth, c.scaled);
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyHealthTest,
                         ::testing::Values(HealthCase{0, 40, 40}, HealthCase{2, 40, 60},
                                           HealthCase{3, 40, 70}, HealthCase{2, 41, 62},
                                           HealthCase{2, 43, 64}, HealthCase{3, 42, 74},
                                           HealthCase{3, 46, 80}));

TEST_F(EnemyTest, TheMeleeEnemyHoldsItsWeaponWithTheTipOnTheWeaponsTip) {
  const EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  const SkinData& body = *enemy.Skin;
  // The detector hangs on the weapon's tip and the tip directly on the weapon, so two steps up
  // reach the weapon itself, which must sit in the body's weapon slot.
  const engine::Transform* weapon = enemy.HitDetector->parent()->parent();
  EXPECT_EQ(weapon->parent(), body.WeaponSlot.get());
  EXPECT_EQ(enemy.HitDetector->parent(),
            weapon->gameObject().GetComponent<WeaponData>()->Tip.get());
  const auto& bones = enemy.HitDetector->gameObject().GetComponent<engine::IKChain>()->bones();
  // The chain is the body's own bones in order plus the detector as its last link. The size is
  // asserted first so that the loop cannot index past the end.
  ASSERT_EQ(bones.size(), body.IKBones.size() + 1);
  for (std::size_t i = 0; i < body.IKBones.size(); ++i) {
    EXPECT_EQ(bones[i].get(), body.IKBones[i].get());
  }
  EXPECT_EQ(bones.back().get(), enemy.HitDetector.get());
}

TEST_F(EnemyTest, AnUnarmedEnemyNeitherHitsNorWalksButStillDies) {
  EnemyStandard& dummy = Spawn("TrainingDummy", {5, 0.9f, 0});
  Frames(1);
  // An unarmed enemy still has a detector object, but it is switched off.
  EXPECT_FALSE(dummy.HitDetector->gameObject().activeSelf());
  Manager().EnemiesRemaining = 2;  // one more than this: the death reports without a clear
  dummy.TakeDamage(dummy.CurrentHealth);
  EXPECT_TRUE(dummy.IsDead);
  EXPECT_EQ(Manager().EnemiesRemaining, 1);
}

TEST_F(EnemyTest, BigHeadPowerUpsTakenBeforeADressingGrowTheHead) {
  // Must come before the spawn: the head is scaled while the enemy is dressed, and the test reads
  // it without running a frame.
  fighter_->BigHead = 3;
  const EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  EXPECT_NEAR(enemy.Skin->Head->localScale().x, 2, 1e-5f);
}

TEST_F(EnemyTest, OnceTheSectionStartsTheEnemyWalksTowardTheFighter) {
  EnemyStandard& enemy = Spawn("Swordsman", {6, 0.9f, 0});
  Frames(1);
  EXPECT_EQ(enemy.Dir, glm::vec3(0));
  // Raising the flag after the enemy's first frame is enough to send it walking; the test does not
  // raise the start event. The fighter is on the side of smaller x, so both direction and movement
  // must be negative.
  Manager().LevelStarted = true;
  const float before = enemy.transform().position().x;
  Frames(10);
  EXPECT_LT(enemy.Dir.x, 0);
  EXPECT_LT(enemy.transform().position().x, before);
}

TEST_F(EnemyTest, AnEnemyThatFallsOutOfPlayDiesAndItsDeathCounts) {
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  Manager().EnemiesRemaining = 2;
  // The two heights, -9.0 here and -9.2 below, lie either side of the limit. They are placed
  // directly rather than fallen to, so one frame decides each case.
  enemy.transform().SetPosition({5, 0.9f - 9.9f, -2.942f});
  Frames(1);
  EXPECT_FALSE(enemy.IsDead) << "still within reach of the stage";
  enemy.transform().SetPosition({5, 0.9f - 10.1f, -2.942f});
  Frames(1);
  EXPECT_TRUE(enemy.IsDead);
  EXPECT_EQ(Manager().EnemiesRemaining, 1);
}

// A corpse stays active on the stage and is switched off only once it is far below. It is
// deactivated, not destroyed, which is why the reference can still be asked for its state.
TEST_F(EnemyTest, ADeadBodyThatFallsOutOfPlayIsPutAwayInsteadOfFallingForEver) {
  EnemyStandard& enemy = Spawn("Swordsman", {5, 0.9f, 0});
  Frames(1);
  enemy.TakeDamage(enemy.CurrentHealth);
  Frames(10);
  EXPECT_TRUE(enemy.gameObject().activeSelf());
  enemy.transform().SetPosition({5, -20, -2.942f});
  Frames(1);
  EXPECT_FALSE(enemy.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
