/*
 * Checks the on-screen marker that mirrors the player's touch, in the fully booted game. SetUp
 * finds the marker in the scene; each test then sets its fields, calls SetHand to apply them, and
 * looks at which picture is shown. Scripted pointer events drive the first test, which compares
 * the marker's centre with the touch in window pixels.
 */
#include "ui/debug_finger.h"

#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "support/game_harness.h"

namespace game {
namespace {

class DebugFingerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.Boot();
    harness.Step(3);
    finger = engine::FindObjectOfType<DebugFinger>();
    // A fatal failure here leaves SetUp and skips the test body, so the null pointer is not
    // followed.
    ASSERT_NE(finger, nullptr);
    press = finger->Finger->GetComponent<FingerPressManager>();
  }
  glm::vec2 MarkerCentre() const {
    const engine::UiRect bounds =
        finger->Finger->GetComponent<engine::RectTransform>()->ScreenBounds();
    // Bounds start at a corner, so half the size is added: x 100 and width 40 give 120.
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }

  test_support::GameHarness harness;
  DebugFinger* finger = nullptr;
  FingerPressManager* press = nullptr;
};

TEST_F(DebugFingerTest, HiddenUntilSwitchedOnThenAPencilThatFollowsTheTouch) {
  EXPECT_FALSE(finger->Finger->activeSelf());
  finger->EnableFinger = true;
  finger->SetHand();
  ASSERT_TRUE(finger->Finger->activeSelf());
  EXPECT_EQ(press->fingerDown->GetComponent<engine::Image>()->sprite.shape,
            finger->FingerSprites[static_cast<int>(HandSprites::Pencil)].FingerDown.shape);

  harness.Press({120, 300});
  // The press lands in the first of these frames; the second gives the marker time to catch up.
  harness.Step(2);
  EXPECT_TRUE(press->fingerDown->activeSelf());
  EXPECT_FALSE(press->fingerUp->activeSelf());
  EXPECT_NEAR(MarkerCentre().x, 120, 1);
  EXPECT_NEAR(MarkerCentre().y, 300, 1);

  harness.Move({200, 350});
  harness.Step(2);
  EXPECT_NEAR(MarkerCentre().x, 200, 1);
  harness.Release();
  harness.Step(2);
  EXPECT_TRUE(press->fingerUp->activeSelf());
  EXPECT_FALSE(press->fingerDown->activeSelf());
  EXPECT_NEAR(MarkerCentre().x, 200, 1);  // left where the finger was lifted
}

TEST_F(DebugFingerTest, TheHandTakesTheFirstPairOfPictures) {
  finger->EnableFinger = true;
  // Set before SetHand, which picks the pictures; the other test leaves this field alone and gets
  // the pencil.
  finger->CurrentFinger = HandSprites::Hand;
  finger->SetHand();
  EXPECT_EQ(press->fingerUp->GetComponent<engine::Image>()->sprite.shape,
            finger->FingerSprites[0].FingerUp.shape);
}

}  // namespace
}  // namespace game
