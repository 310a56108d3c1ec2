// The arrow: one hit on the fighter's body, deflection by the fighter's blade (after which it
// hurts nobody), and its end 5 s after it was fired, whatever happened.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/ranged_fixture.h"
#include "platform/engine/trace.h"
#include "platform/render/trail_renderer.h"
#include "support/traced_lines.h"

namespace game {
namespace {

constexpr int kArrowDamage = 7;
constexpr float kArrowSpeed = 9;
constexpr float kFighterBodyHeight = 1.8f;  // above the fighter's feet: its chest
// A blade held just clear of the fighter's shell, which reaches 0.94 to either side.
constexpr float kBladeAhead = 1.2f;

class ArrowTest : public test_support::RangedEnemyScene {
 protected:
  // An arrow fired from `from` toward `toward`, as an archer fires it.
  ArrowController& Fire(glm::vec3 from, glm::vec3 toward) {
    const auto* archer = templates_.FindEnemy("Archer")->GetComponent<EnemyArcher>();
    engine::GameObject& arrow =
        engine::Instantiate(*archer->ProjectileTemplate, from, glm::quat(1, 0, 0, 0));
    arrow.transform().LookAlong(toward - from);
    auto& controller = *arrow.GetComponent<ArrowController>();
    controller.Setup(kArrowDamage, kArrowSpeed);
    return controller;
  }

  ArrowController& Shoot(glm::vec3 from, glm::vec3 toward) {
    return ShootArrow(from, toward, kArrowDamage, kArrowSpeed);
  }

  [[nodiscard]] glm::vec3 FighterChest() const {
    return fighter_->transform().position() + glm::vec3(0, kFighterBodyHeight - 0.9f, 0);
  }
};

TEST_F(ArrowTest, HurtsTheFightersBodyOnceAndIsGone) {
  const int before = fighter_->CurrentHealth;
  const engine::Ref<ArrowController> arrow =
      &Fire(FighterChest() + glm::vec3(5, 0, 0), FighterChest());
  Frames(60);
  EXPECT_EQ(fighter_->CurrentHealth, before - kArrowDamage);
  EXPECT_FALSE(arrow);  // gone at the hit, not flying through
  Frames(120);
  EXPECT_EQ(fighter_->CurrentHealth, before - kArrowDamage);
}

TEST_F(ArrowTest, DeflectedByTheBladeItTumblesAwayHarmlessly) {
  engine::Trace::Capture trace;
  HoldMission(MissionType::DEFLECTARROW);
  const int before = fighter_->CurrentHealth;
  // The blade held just in front of the fighter's chest, in the arrow's path.
  BareTip("Player", FighterChest() + glm::vec3(kBladeAhead, 0, 0));
  const engine::Ref<ArrowController> arrow =
      &Fire(FighterChest() + glm::vec3(5, 0, 0), FighterChest());
  Frames(60 * 3);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsDead);
  EXPECT_FALSE(arrow->Rb->isKinematic);
  EXPECT_TRUE(arrow->Rb->useGravity);
  EXPECT_FALSE(arrow->HitTrigger->enabled());
  EXPECT_EQ(fighter_->CurrentHealth, before);
  EXPECT_EQ(HeldProgress(), 1);
  EXPECT_EQ(Played("ClashSound"), 1);
  EXPECT_EQ(test_support::TracedCount(trace, "ArrowDeflected"), 1);
}

TEST_F(ArrowTest, ADeflectedArrowThatFallsIntoTheFighterHurtsNobody) {
  const int before = fighter_->CurrentHealth;
  // Deflected just in front of the fighter: the arrow is sent toward the blade and tumbles onto
  // the body behind it.
  BareTip("Player", FighterChest() + glm::vec3(kBladeAhead, 0, 0));
  const engine::Ref<ArrowController> arrow =
      &Fire(FighterChest() + glm::vec3(5, 0, 0), FighterChest());
  Frames(60 * 4);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsDead);
  EXPECT_EQ(fighter_->CurrentHealth, before);
}

TEST_F(ArrowTest, AnEnemyBladeDoesNotDeflectIt) {
  BareTip("Enemy", FighterChest() + glm::vec3(2, 0, 0));
  const engine::Ref<ArrowController> arrow =
      &Fire(FighterChest() + glm::vec3(5, 0, 0), FighterChest());
  Frames(20);
  ASSERT_TRUE(arrow);
  EXPECT_FALSE(arrow->IsDead);
}

TEST_F(ArrowTest, AMissedArrowIsGoneFiveSecondsAfterItWasFired) {
  const engine::Ref<ArrowController> arrow =
      &Fire(FighterChest() + glm::vec3(5, 3, 0), FighterChest() + glm::vec3(10, 3, 0));
  Frames(60 * 5 - 3);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->gameObject().activeSelf());
  Frames(4);
  EXPECT_FALSE(arrow && arrow->gameObject().activeSelf());
}

TEST_F(ArrowTest, ADeflectedArrowIsGoneFiveSecondsAfterItWasFiredToo) {
  BareTip("Player", FighterChest() + glm::vec3(kBladeAhead, 0, 0));
  const engine::Ref<ArrowController> arrow =
      &Fire(FighterChest() + glm::vec3(5, 0, 0), FighterChest());
  Frames(60 * 5 - 3);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsDead);
  Frames(4);
  EXPECT_FALSE(arrow && arrow->gameObject().activeSelf());
}

TEST_F(ArrowTest, AFiredArrowDrawsAFaintShortTrailThatStartsAtTheBow) {
  ArrowController& arrow = Fire(FighterChest() + glm::vec3(5, 3, 0), FighterChest());
  const auto* trail = arrow.gameObject().GetComponent<engine::TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->positionCount(), 0);  // no streak back to wherever the template stood
  EXPECT_LE(trail->startColor.a, 0.4f);
  EXPECT_LT(trail->startWidth, 0.1f);
  EXPECT_EQ(trail->endColor.a, 0);
  EXPECT_LE(trail->time, 0.25f);
}

// How an arrow's first flight ended before it was shot again.
enum class FirstFlight { StruckTheFighter, Deflected, Missed };

void PrintTo(FirstFlight flight, std::ostream* out) {
  constexpr std::array kNames{"StruckTheFighter", "Deflected", "Missed"};
  *out << kNames[static_cast<std::size_t>(flight)];
}

class SpentArrowTest : public ArrowTest, public ::testing::WithParamInterface<FirstFlight> {};

TEST_P(SpentArrowTest, ShotAgainItFliesAndHurtsAsANewArrowDoes) {
  const glm::vec3 bow = FighterChest() + glm::vec3(5, 0, 0);
  engine::GameObject* blade = nullptr;
  const ArrowController* first = nullptr;
  switch (GetParam()) {
    case FirstFlight::StruckTheFighter:
      first = &Shoot(bow, FighterChest());
      Frames(60);
      break;
    case FirstFlight::Deflected:
      blade = &BareTip("Player", FighterChest() + glm::vec3(kBladeAhead, 0, 0));
      first = &Shoot(bow, FighterChest());
      Frames(60 * 5 + 5);
      engine::Destroy(blade->transform().root().gameObject());
      break;
    case FirstFlight::Missed:
      first = &Shoot(bow + glm::vec3(0, 3, 0), FighterChest() + glm::vec3(10, 3, 0));
      Frames(60 * 5 + 5);
      break;
  }
  ASSERT_FALSE(first->gameObject().activeSelf()) << "the first flight has not ended";
  Frames(30);

  const int before = fighter_->CurrentHealth;
  ArrowController& again = Shoot(bow, FighterChest());
  ASSERT_EQ(&again, first) << "a new arrow was made instead";
  EXPECT_FALSE(again.IsDead);
  EXPECT_TRUE(again.Rb->isKinematic);
  EXPECT_FALSE(again.Rb->useGravity);
  EXPECT_TRUE(again.HitTrigger->enabled());
  EXPECT_EQ(again.gameObject().GetComponent<engine::TrailRenderer>()->positionCount(), 0);
  Frames(60);
  EXPECT_EQ(fighter_->CurrentHealth, before - kArrowDamage);
  EXPECT_FALSE(again.gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(HowTheFirstFlightEnded, SpentArrowTest,
                         ::testing::Values(FirstFlight::StruckTheFighter, FirstFlight::Deflected,
                                           FirstFlight::Missed));

// Spent by a hit long before its five seconds were up, and shot again: the first flight's end
// does not cut the second short.
TEST_F(ArrowTest, AnArrowSpentEarlyAndShotAgainLivesItsOwnFiveSeconds) {
  const ArrowController& first = Shoot(FighterChest() + glm::vec3(5, 0, 0), FighterChest());
  Frames(60);
  ASSERT_FALSE(first.gameObject().activeSelf());
  const engine::Ref<ArrowController> again =
      &Shoot(FighterChest() + glm::vec3(5, 3, 0), FighterChest() + glm::vec3(10, 3, 0));
  ASSERT_EQ(again.get(), &first);
  Frames(60 * 5 - 3);
  EXPECT_TRUE(again->gameObject().activeSelf());
  Frames(4);
  EXPECT_FALSE(again->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
