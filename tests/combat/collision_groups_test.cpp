#include "combat/collision_groups.h"

#include "combat/combat_fixture.h"
#include "combat/player_controller.h"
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
  const engine::BoxCollider floor;
  for (const engine::Collider* a : parts) {
    EXPECT_TRUE(Pair(*a, floor)) << a->gameObject().name();
    for (const engine::Collider* b : parts) {
      if (a == b) continue;
      EXPECT_FALSE(Pair(*a, *b)) << a->gameObject().name() << " with " << b->gameObject().name();
    }
  }
}

}  // namespace
}  // namespace game
