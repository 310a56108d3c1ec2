/*
 * Checks how haptic requests reach a device and what the desktop device does with them. A
 * recording fake keeps requests in call order, and the system lookup yields a device only once an
 * engine exists and has the system added. The desktop device turns requests into log lines and a
 * short on-screen pulse, timed by a clock that the tests move by hand.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/haptics/desktop_haptics.h"
#include "platform/haptics/haptics.h"
#include "platform/haptics/haptics_system.h"
#include "support/fakes/recording_haptics.h"

namespace engine {
namespace {

using test_support::RecordingHaptics;

TEST(HapticsTest, RecordingFakeKeepsPresetsAndVibrationsInOrder) {
  RecordingHaptics haptics;
  haptics.Play(HapticPreset::kSelection);
  haptics.Vibrate();
  haptics.Play(HapticPreset::kHeavyImpact);
  ASSERT_EQ(haptics.requests.size(), 3u);
  EXPECT_FALSE(haptics.requests[0].vibration);
  EXPECT_EQ(haptics.requests[0].preset, HapticPreset::kSelection);
  EXPECT_TRUE(haptics.requests[1].vibration);
  EXPECT_EQ(haptics.requests[2].preset, HapticPreset::kHeavyImpact);
}

TEST(HapticsSystemTest, ComponentsReachTheDeviceOfTheCurrentEngineAndNoneWithoutOne) {
  EXPECT_EQ(HapticsSystem::Find(), nullptr);
  Engine engine;
  EXPECT_EQ(HapticsSystem::Find(), nullptr);
  RecordingHaptics haptics;
  engine.AddSystem<HapticsSystem>(haptics);
  ASSERT_NE(HapticsSystem::Find(), nullptr);
  HapticsSystem::Find()->haptics().Vibrate();
  EXPECT_EQ(haptics.requests.size(), 1u);
}

class DesktopHapticsTest : public ::testing::Test {
 protected:
  // The lambda below reads this at each call, so a test moves time by adding to it.
  double now = 10;
  DesktopHaptics haptics{[this] { return now; }};
};

TEST_F(DesktopHapticsTest, EachRequestLogsALine) {
  LogCapture log;
  haptics.Play(HapticPreset::kMediumImpact);
  haptics.Vibrate();
  EXPECT_TRUE(log.Contains("haptic: medium impact"));
  EXPECT_TRUE(log.Contains("haptic: vibrate"));
}

TEST_F(DesktopHapticsTest, PulseShowsBrieflyAndHeavierTapsShowStronger) {
  haptics.Play(HapticPreset::kLightImpact);
  const float light = haptics.PulseStrength();
  // A step of 1 outlasts the light pulse, so the heavy reading below starts from nothing.
  now += 1;
  EXPECT_EQ(haptics.PulseStrength(), 0);
  haptics.Play(HapticPreset::kHeavyImpact);
  const float heavy = haptics.PulseStrength();
  EXPECT_GT(heavy, light);
  haptics.Play(HapticPreset::kSelection);  // does not cut the heavy pulse short
  EXPECT_FLOAT_EQ(haptics.PulseStrength(), heavy);

  UiDrawList list;
  haptics.AppendPulse(list, {540, 960});
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_GT(list.quads[0].outlineWidth, 0);
  EXPECT_EQ(list.quads[0].color.a, 0);  // a frame, not a veil over the game
  // The heavy pulse is over after 0.5. The list is cleared first because the quad from the earlier
  // call would still be in it.
  now += 0.5;
  list.Clear();
  haptics.AppendPulse(list, {540, 960});
  EXPECT_TRUE(list.quads.empty());
}

}  // namespace
}  // namespace engine
