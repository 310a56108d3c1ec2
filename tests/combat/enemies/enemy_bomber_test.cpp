// The bomber: where it stands, where its bombs leave its hand, and a lob that comes down on the
// fighter wherever the fighter stands.
#include <gtest/gtest.h>

#include "combat/enemies/bomb_controller.h"
#include "combat/enemies/enemy_bomber.h"
#include "combat/enemies/ranged_fixture.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

class EnemyBomberTest : public test_support::RangedEnemyScene {
 protected:
  // The first bomb in flight, waiting up to a second for the throw.
  BombController* FirstBomb() {
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      const auto bombs = engine_.activeScene().FindObjectsOfType<BombController>();
      if (!bombs.empty()) return bombs.front();
    }
    return nullptr;
  }
};

struct ThrowCase {
  SpawnArea area;
  float shift;
  bool fromTheFrontLane;
};

class BomberThrowTest : public EnemyBomberTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(BomberThrowTest, StandsBesideItsSpotAndThrowsFromItsHand) {
  const ThrowCase& c = GetParam();
  Manager().LevelStarted = true;
  fighter_->transform().SetPosition({-4, 0.9f, -2.942f});
  EnemyBomber& bomber = SpawnKind<EnemyBomber>("Bomber", {6, 0.9f, -2.942f}, c.area);
  EXPECT_FLOAT_EQ(bomber.transform().position().x, 6 + c.shift);
  BombController* bomb = FirstBomb();
  ASSERT_NE(bomb, nullptr);
  const float depth = bomb->transform().position().z;
  if (c.fromTheFrontLane) {
    EXPECT_FLOAT_EQ(depth, EnemyBomber::kLeftThrowDepth);
  } else {
    EXPECT_FLOAT_EQ(depth, bomber.ProjectileSpawnTransform->position().z);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryArea, BomberThrowTest,
                         ::testing::Values(ThrowCase{SpawnArea::Right, -2.5f, false},
                                           ThrowCase{SpawnArea::Left, 1.5f, true},
                                           ThrowCase{SpawnArea::Starting, 1.5f, false}));

TEST_F(EnemyBomberTest, ThrowsAfterItsWindUp) {
  Manager().LevelStarted = true;
  SpawnKind<EnemyBomber>("Bomber", {6, 0.9f, -2.942f});
  Frames(38);
  EXPECT_TRUE(engine_.activeScene().FindObjectsOfType<BombController>().empty());
  EXPECT_EQ(Played("ThrowSound"), 0);
  Frames(2);
  EXPECT_EQ(engine_.activeScene().FindObjectsOfType<BombController>().size(), 1u);
  EXPECT_EQ(Played("ThrowSound"), 1);  // heard as the bomb leaves the hand
}

class BomberLobTest : public EnemyBomberTest, public ::testing::WithParamInterface<float> {};

TEST_P(BomberLobTest, ItsBombComesDownOnTheFighter) {
  Manager().LevelStarted = true;
  const float distance = GetParam();
  EnemyBomber& bomber = SpawnKind<EnemyBomber>("Bomber", {distance + 2.5f, 0.9f, -2.942f});
  const int before = fighter_->CurrentHealth;
  int frames = 0;
  while (fighter_->CurrentHealth == before && frames++ < 60 * 6) Frames(1);
  EXPECT_EQ(fighter_->CurrentHealth, before - bomber.Damage) << "from " << distance;
}

INSTANTIATE_TEST_SUITE_P(Distances, BomberLobTest, ::testing::Values(3.0f, 7.0f, 11.0f, 15.0f));

struct LobCase {
  glm::vec3 across;  // from the throw to the target
};

class LobImpulseTest : public ::testing::TestWithParam<LobCase> {};

TEST_P(LobImpulseTest, ComesDownOnTheTargetWithTheBombsOwnMass) {
  constexpr float kMass = 22;
  constexpr float kGravity = 9.81f;
  const glm::vec3 from(0, 2, -2.291431f);
  const glm::vec3 target = from + GetParam().across;
  const glm::vec3 impulse = EnemyBomber::LobImpulse(from, target, kMass, kGravity);
  EXPECT_FLOAT_EQ(impulse.y, EnemyBomber::kThrowImpulse);
  // Where a body of that mass given that impulse is when it has flown the distance.
  const glm::vec3 velocity = impulse / kMass;
  const glm::vec2 across(GetParam().across.x, GetParam().across.z);
  const float time = glm::length(across) / glm::length(glm::vec2(velocity.x, velocity.z));
  EXPECT_NEAR(from.x + velocity.x * time, target.x, 1e-3f);
  EXPECT_NEAR(from.z + velocity.z * time, target.z, 1e-3f);
  EXPECT_NEAR(from.y + velocity.y * time - kGravity / 2 * time * time, target.y, 1e-2f);
  EXPECT_LT(velocity.y - kGravity * time, 0);  // on its way down: a lob, not a line drive
}

INSTANTIATE_TEST_SUITE_P(Targets, LobImpulseTest,
                         ::testing::Values(LobCase{{-6, 0, 0}}, LobCase{{-11, -0.4f, -0.65f}},
                                           LobCase{{14, 0.5f, 0}}, LobCase{{-0.5f, 1, 0}}));

}  // namespace
}  // namespace game
