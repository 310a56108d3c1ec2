// The physics playground on the game's own bodies and fighter.
#include "physics_sandbox.h"

#include <gtest/gtest.h>

#include "combat/body_parts.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "support/shipped_content.h"

namespace app {
namespace {

using test_support::ShippedContent;

class PhysicsSandboxTest : public ::testing::Test {
 protected:
  // The templates must be built before Load, because the scene's builder hands them to the
  // sandbox. The builder also fills `sandbox_`, which the tests read without a further step.
  PhysicsSandboxTest() {
    templates_ = game::TemplateLibrary::Build(ShippedContent(), engine_.templates());
    engine_.scenes().Register("Sandbox", [this](engine::Scene& scene) {
      sandbox_ = BuildPhysicsSandbox(scene, ShippedContent(), templates_);
    });
    engine_.scenes().Load("Sandbox");
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Tick(1.0 / 60.0);
  }
  float TipToTarget() const {
    return glm::distance(sandbox_.fighter->Tip->position(), sandbox_.pointerTarget->position());
  }

  // Declared first and so destroyed last, after the sandbox and the templates that were built with
  // it.
  engine::Engine engine_;
  game::TemplateLibrary templates_;
  PhysicsSandbox sandbox_;
};

TEST_F(PhysicsSandboxTest, TheDroppedBodiesFallLooseAndLandOnTheFloor) {
  ASSERT_EQ(sandbox_.dropped.size(), 3u);
  std::vector<float> startHeights;
  for (const auto& body : sandbox_.dropped)
    startHeights.push_back(body->Pelvis->transform().position().y);
  // 180 ticks of 1/60 s give the bodies three seconds to fall and settle.
  Step(180);
  for (std::size_t i = 0; i < sandbox_.dropped.size(); ++i) {
    const game::SkinData& body = *sandbox_.dropped[i];
    SCOPED_TRACE(i);
    EXPECT_FALSE(body.Pelvis->isKinematic);
    const float y = body.Pelvis->transform().position().y;
    // Each pelvis must have dropped by more than one unit and ended between 0 and 1, which rules
    // out both hanging in the air and falling through.
    EXPECT_LT(y, startHeights[i] - 1.0f);
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 1.0f);
  }
}

TEST_F(PhysicsSandboxTest, TheGamesFighterIsDressedAndItsWeaponFollowsTheTarget) {
  Step(10);
  game::PlayerController& fighter = *sandbox_.fighter;
  ASSERT_NE(fighter.PlayerSkin, nullptr);
  ASSERT_NE(fighter.PlayerWeapon, nullptr);
  EXPECT_FALSE(fighter.enabled());  // no finger steers it
  const float standingHeight = fighter.transform().position().y;
  EXPECT_LT(TipToTarget(), 0.05f);

  // Moves the target about 0.64 units at once; the tip has two ticks to come back within 0.05 of
  // it.
  sandbox_.pointerTarget->SetPosition(sandbox_.pointerTarget->position() +
                                      glm::vec3(-0.4f, 0.5f, 0));
  Step(2);
  EXPECT_LT(TipToTarget(), 0.05f);
  Step(60);
  // After another second the fighter must still be at its old height, so the raised target has not
  // pulled the body up with the weapon.
  EXPECT_NEAR(fighter.transform().position().y, standingHeight, 0.05f);
}

}  // namespace
}  // namespace app
