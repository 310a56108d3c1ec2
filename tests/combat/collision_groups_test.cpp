#include "combat/collision_groups.h"

#include "combat/combat_fixture.h"
#include "combat/enemies/projectile_templates.h"
#include "combat/player_controller.h"
#include "combat/weapon_tip.h"
#include "data/templates/template_library.h"
#include "platform/physics/collider.h"
#include "platform/physics/pair_filter.h"

namespace game {
namespace {

class CollisionGroupsTest : public test_support::CombatScene {
 protected:
  static bool Pair(const engine::Collider& a, const engine::Collider& b) {
    const auto info = [](const engine::Collider& c) {
      return engine::PairFilterInfo{false, -1, c.collisionGroup, c.collisionMask, true};
    };
    return engine::ShouldPair(info(a), info(b));
  }
};

// A fighter's shell, bones and tip never touch one another, and the blade it holds touches
// nothing: its own arm's pose or its own blade would otherwise shove it across the stage.
TEST_F(CollisionGroupsTest, NoPartOfAFighterTouchesAnotherButTheyAllTouchTheStage) {
  PlayerController* fighter = nullptr;
  Load([&](engine::Scene& scene) { fighter = &AddFighter(scene); });
  fighter->SetupPlayer();
  ASSERT_TRUE(fighter->PlayerWeapon);
  const engine::Collider* blade = fighter->PlayerWeapon->Collider.get();
  ASSERT_TRUE(blade);
  EXPECT_FALSE(blade->enabled());
  auto parts = fighter->gameObject().GetComponentsInChildren<engine::Collider>(true);
  std::erase(parts, blade);
  ASSERT_GT(parts.size(), 10u);
  engine::BoxCollider floor;
  floor.collisionGroup = kStageCollisionGroup;
  for (const engine::Collider* a : parts) {
    EXPECT_TRUE(Pair(*a, floor)) << a->gameObject().name();
    for (const engine::Collider* b : parts) {
      if (a == b) continue;
      EXPECT_FALSE(Pair(*a, *b)) << a->gameObject().name() << " with " << b->gameObject().name();
    }
  }
}

// A footing holds a body on the stage whatever its shell is doing; only the floor and the walls
// may touch it. A weapon tip that touched its own footing kicked the body off the stage.
TEST_F(CollisionGroupsTest, AFootingTouchesTheStageAndNothingElse) {
  PlayerController* fighter = nullptr;
  engine::GameObject* walker = nullptr;
  Load([&](engine::Scene& scene) {
    fighter = &AddFighter(scene);
    walker = &scene.CreateObject("Walker");
  });
  fighter->SetupPlayer();
  AddFooting(*walker, 0.1f);
  const engine::Collider* footing =
      walker->transform().child(0).gameObject().GetComponent<engine::Collider>();
  ASSERT_TRUE(footing);

  const StageData* stage = templates_.FindStage(StageType::Dungeon_Hall);
  ASSERT_TRUE(stage);
  const auto stageColliders = stage->gameObject().GetComponentsInChildren<engine::Collider>(true);
  ASSERT_FALSE(stageColliders.empty());
  for (const engine::Collider* solid : stageColliders) {
    EXPECT_TRUE(Pair(*footing, *solid)) << solid->gameObject().name();
  }
  const engine::SphereCollider looseThing;
  EXPECT_FALSE(Pair(*footing, looseThing));
  for (const engine::Collider* part :
       fighter->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
    EXPECT_FALSE(Pair(*footing, *part)) << part->gameObject().name();
  }
}

// Only the fighter's blade stops an arrow: an enemy's blade lets it through, so an arrow never
// silences a swordsman's swing nor is silenced by it on its way to the fighter.
TEST_F(CollisionGroupsTest, AnArrowMeetsTheFightersTipButPassesThroughAnEnemysTip) {
  PlayerController* fighter = nullptr;
  engine::GameObject* arrow = nullptr;
  engine::GameObject* enemyTip = nullptr;
  Load([&](engine::Scene& scene) {
    fighter = &AddFighter(scene);
    arrow = &BuildArrowTemplate(scene);
    engine::Transform& enemy = scene.CreateObject("Enemy").transform();
    enemyTip = &BuildWeaponTip(scene, enemy, enemy, kEnemyGroups);
  });
  fighter->SetupPlayer();
  const auto* solid = arrow->GetComponent<engine::Collider>();
  ASSERT_TRUE(solid && !solid->isTrigger);
  EXPECT_TRUE(Pair(*solid, *fighter->Tip->gameObject().GetComponent<engine::Collider>()));
  EXPECT_FALSE(Pair(*solid, *enemyTip->GetComponent<engine::Collider>()));
}

}  // namespace
}  // namespace game
