#include <gtest/gtest.h>

#include "flow/game_session.h"
#include "platform/audio/audio_device.h"
#include "platform/haptics/haptics.h"
#include "platform/render/null_renderer.h"
#include "support/game_harness.h"
#include "support/process_state.h"
#include "support/temp_folder.h"

namespace game {
namespace {

// A device someone hears gets the clips with their samples, or the game would be mute.
TEST(SessionSoundsTest, AnAudibleDeviceGetsClipsWithSamples) {
  test_support::GameHarness harness;
  harness.Boot("Splash");
  const engine::StandardSounds& sounds = harness.session().sounds();
  ASSERT_TRUE(sounds.clash);
  EXPECT_FALSE(sounds.clash->samples.empty());
  EXPECT_FALSE(sounds.win->samples.empty());
}

// Headless, nothing is heard: the clips keep their names and are never made.
TEST(SessionSoundsTest, ADeviceThatPlaysNothingGetsNamedClipsWithoutSamples) {
  test_support::ResetProcessState();
  {
    test_support::TempFolder folder;
    engine::NullRenderer renderer;
    engine::NullAudioDevice audio;
    engine::NullHaptics haptics;
    GameSession session({renderer, audio, haptics});
    ASSERT_TRUE(session.Load({folder.path(), RIPOSTE_CONTENT_DIR}, true).ok());
    const engine::StandardSounds& sounds = session.sounds();
    ASSERT_TRUE(sounds.clash);
    EXPECT_EQ(sounds.clash->name, "ClashSound");
    EXPECT_TRUE(sounds.clash->samples.empty());
    EXPECT_EQ(sounds.lose->name, "LoseSound");
  }
  test_support::ResetProcessState();
}

}  // namespace
}  // namespace game
