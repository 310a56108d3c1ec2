/*
 * Checks that a recording of live input, played back as a script, gives the game the same frames.
 * A scripted finger feeds the recorder, which passes its frames on to a live input while writing
 * lines to a stream. The lines are then parsed and replayed through a second input, and the two
 * runs are compared frame by frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "bot/replay/input_recorder.h"
#include "platform/input/scripted_input.h"

namespace bot {
namespace {

// A finger that does, each frame, what a test tells it.
class TestFinger final : public engine::InputSource {
 public:
  std::vector<std::function<void(engine::InputFrame&)>> frames;
  void Sample(std::int64_t frameIndex, engine::InputFrame& frame) override {
    // Frames count from 1 and the list from 0. An index outside the list, including the huge one
    // that frame 0 would wrap to, leaves the frame as it came.
    const auto index = static_cast<std::size_t>(frameIndex - 1);
    if (index < frames.size()) frames[index](frame);
  }
};

void Press(engine::InputFrame& f, glm::vec2 at) {
  f.pointerPosition = at;
  f.pointerPressedThisFrame = true;
  f.pointerDown = true;
}
void Release(engine::InputFrame& f) {
  // Read before pointerDown is cleared, so lifting a finger that isn't down reports no release.
  f.pointerReleasedThisFrame = f.pointerDown;
  f.pointerDown = false;
}

TEST(InputRecorderTest, TheRecordedLinesGiveTheGameTheSameFrames) {
  auto finger = std::make_shared<TestFinger>();
  // Frames 3 and 6 both carry a press and a release; only pointerDown, true after the first and
  // false after the second, tells their order.
  finger->frames = {
      [](auto& f) {
        Press(f, {100.25f, 200.125f});
      },
      [](auto& f) {
        f.pointerPosition = {101.3f, 207.7f};
      },
      [](auto& f) {  // lifted and pressed again within the frame
        Release(f);
        Press(f, {300, 40});
      },
      [](auto&) {},
      [](auto& f) { Release(f); },
      [](auto& f) {  // a tap within one frame
        Press(f, {5, 6});
        Release(f);
      },
      [](auto& f) { f.keysPressed.push_back("k"); },
      [](auto& f) {
        f.pointerPosition = {9, 9};
      },  // hovering
  };
  std::ostringstream lines;
  engine::Input live;
  live.SetSource(std::make_shared<InputRecorder>(finger, lines));
  std::vector<engine::InputFrame> played;
  for (std::int64_t frame = 1; frame <= 8; ++frame) {
    live.Sample(frame);
    played.push_back(live.frame());
  }

  engine::InputScriptResult script = engine::ParseInputScript(lines.str());
  ASSERT_TRUE(script.input) << script.error << "\n" << lines.str();
  engine::Input replayed;
  replayed.SetSource(std::make_shared<engine::ScriptedInput>(*script.input));
  for (std::int64_t frame = 1; frame <= 8; ++frame) {
    replayed.Sample(frame);
    const engine::InputFrame& want = played[static_cast<std::size_t>(frame - 1)];
    const engine::InputFrame& got = replayed.frame();
    // Compared exactly: 101.3f has no exact binary form, so the recorded text needs enough digits
    // to read back as the same float.
    EXPECT_EQ(got.pointerPosition, want.pointerPosition) << "frame " << frame;
    EXPECT_EQ(got.pointerDown, want.pointerDown) << "frame " << frame;
    EXPECT_EQ(got.pointerPressedThisFrame, want.pointerPressedThisFrame) << "frame " << frame;
    EXPECT_EQ(got.pointerReleasedThisFrame, want.pointerReleasedThisFrame) << "frame " << frame;
    EXPECT_EQ(got.keysPressed, want.keysPressed) << "frame " << frame;
  }
}

}  // namespace
}  // namespace bot
