/*
 * Drops hearts and coins beside the fighter and checks when they start to move, when they vanish
 * and what they change. Each test takes an object from the pool, makes its body kinematic and arms
 * it with Setup, then steps the game's clock until the object is switched off, which counts as
 * picked up. Hearts at a distance also depend on the manager: raising OnTransitionStart or setting
 * LevelWon releases them.
 */
#include <glm/geometric.hpp>

#include "core/object_pooler.h"
#include "flow/run_outcome_fixture.h"
#include "platform/physics/rigidbody.h"
#include "progression/cash_collect.h"
#include "progression/heart_collect.h"

namespace game {
namespace {

class PickUpsTest : public RunOutcomeTest {
 protected:
  void SetUp() override {
    RunOutcomeTest::SetUp();
    // With this mission held, Progress(0) counts the hearts taken.
    HoldMissions({MissionOf(MissionType::COLLECTHEART)});
    // Low enough for a heal to show: a plain heart gives 30 + 20 = 50, and one HeartHeal of 5
    // makes it 55.
    fighter().CurrentHealth = 30;
  }
  // A heart dropped `away` units beside the fighter, held still so that only its pull moves it.
  HeartCollect& DropHeart(float away) {
    const glm::vec3 at = fighter().transform().position() + glm::vec3(away, 0, 0);
    engine::GameObject* heart =
        ObjectPooler::Instance().SpawnFromPool("Heart", at, glm::quat(1, 0, 0, 0));
    heart->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    auto& collect = *heart->GetComponent<HeartCollect>();
    // Called on every drop, because a pooled heart may still carry the state of its last flight.
    collect.Setup();
    return collect;
  }
  // A taken heart is switched off, so the reference can still be read after the pick-up.
  bool PickedUp(const HeartCollect& heart) { return !heart.gameObject().activeSelf(); }
};

TEST_F(PickUpsTest, AFarHeartWaitsUntilTheFighterRunsOnThenFliesInAndHeals) {
  fighter().HeartHeal = 5;  // one HeartHeal power-up
  HeartCollect& heart = DropHeart(12);
  harness.StepSeconds(2);
  EXPECT_FALSE(PickedUp(heart));
  EXPECT_EQ(fighter().CurrentHealth, 30);

  manager().OnTransitionStart.Raise();
  ASSERT_TRUE(harness.StepUntil([&] { return PickedUp(heart); }, 3));
  EXPECT_EQ(fighter().CurrentHealth, 55);
  EXPECT_EQ(Progress(0), 1);
}

TEST_F(PickUpsTest, ANearHeartIsTakenOnlyAfterHalfASecond) {
  HeartCollect& heart = DropHeart(0.5f);
  harness.StepSeconds(0.4);
  EXPECT_FALSE(PickedUp(heart));
  EXPECT_EQ(harness.audio().Count("CollectHeartSound"), 0);
  EXPECT_TRUE(harness.StepUntil([&] { return PickedUp(heart); }, 0.5));
  EXPECT_EQ(fighter().CurrentHealth, 50);
  EXPECT_EQ(harness.audio().Count("CollectHeartSound"), 1);
}

TEST_F(PickUpsTest, AHeartOfTheLastEnemyFliesInAtOnceOnAWonLevel) {
  HeartCollect& heart = DropHeart(20);
  manager().LevelWon = true;
  // The limit is shorter than the half second a near heart waits, so a heart that kept that wait
  // would miss it.
  EXPECT_TRUE(harness.StepUntil([&] { return PickedUp(heart); }, 0.45));
}

TEST_F(PickUpsTest, AReusedHeartWaitsForTheNextRunAgain) {
  HeartCollect& first = DropHeart(12);
  manager().OnTransitionStart.Raise();
  ASSERT_TRUE(harness.StepUntil([&] { return PickedUp(first); }, 3));
  for (int drop = 0; drop < 3; ++drop) DropHeart(12);  // the pool hands the same ones out again
  harness.StepSeconds(2);
  EXPECT_EQ(harness.engine().activeScene().FindObjectsOfType<HeartCollect>().size(), 3u);
}

TEST_F(PickUpsTest, ACoinWaitsThenVanishesIntoTheFighterAndAddsNothing) {
  harness.save().Currency = 40;
  const glm::vec3 at = fighter().transform().position() + glm::vec3(6, 2, 0);
  engine::GameObject* coin = ObjectPooler::Instance().SpawnFromPool("Cash", at, {1, 0, 0, 0});
  coin->GetComponent<engine::Rigidbody>()->SetKinematic(true);
  coin->GetComponent<CashCollect>()->Setup(fighter().transform());
  harness.StepSeconds(0.7);
  // After 0.7 s the coin has not left its spot, though it was given its target at once.
  EXPECT_NEAR(glm::distance(coin->transform().position(), at), 0, 1e-3f);
  ASSERT_TRUE(harness.StepUntil([&] { return !coin->activeSelf(); }, 1));
  EXPECT_EQ(harness.save().Currency, 40);
}

}  // namespace
}  // namespace game
