/*
 * Follows input from script text to the state a game reads. ParseInputScript gives either a script
 * or an error message, ScriptedInput serves the script as a source, and Input::Sample turns the
 * source's state at a frame into held, pressed and released. Pressed and released hold for one
 * sampled frame, so the tests sample frames in rising order from 1. The remaining tests fix the
 * error texts and what Input does with a position that is not finite.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/scripted_input.h"

namespace engine {
namespace {

TEST(InputScriptTest, ParsesEveryEventAndIgnoresComments) {
  InputScriptResult result = ParseInputScript(
      "# a tap, a drag and a key\n"
      "2 press 100 200\n"
      "\n"
      "3 move 110 220   # drag\n"
      "4 release\n"
      "5 key k\n");
  // The assert must stop the test on a failed parse, since the line that sets the source
  // dereferences the result.
  ASSERT_TRUE(result.input) << result.error;
  Input input;
  input.SetSource(std::make_shared<ScriptedInput>(*result.input));

  input.Sample(1);
  EXPECT_FALSE(input.pointerHeld());
  input.Sample(2);
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 200));
  input.Sample(3);
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(110, 220));
  input.Sample(4);
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_FALSE(input.pointerHeld());
  input.Sample(5);
  EXPECT_FALSE(input.pointerReleased());
  EXPECT_TRUE(input.KeyPressed("k"));
}

TEST(InputScriptTest, KeyNamesAreReadWithoutRegardToCase) {
  for (const char* line : {"1 key K\n", "1 key k\n"}) {
    InputScriptResult result = ParseInputScript(line);
    ASSERT_TRUE(result.input) << result.error;
    Input input;
    input.SetSource(std::make_shared<ScriptedInput>(*result.input));
    input.Sample(1);
    EXPECT_TRUE(input.KeyPressed("k")) << line;
  }
  for (const char* name : {"Escape", "RETURN", "f12", "F1", "7", "space"}) {
    EXPECT_TRUE(ParseInputScript(std::string("3 key ") + name + "\n").input) << name;
  }
}

TEST(InputScriptTest, ATapInOneFrameRegistersPressAndRelease) {
  ScriptedInput script;
  // Both events fall on frame 1, so the pointer is up before and after it. Comparing only the held
  // state of successive frames would lose the tap.
  script.Press(1, {5, 5});
  script.Release(1);
  Input input;
  input.SetSource(std::make_shared<ScriptedInput>(script));
  input.Sample(1);
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerReleased());
}

TEST(InputScriptTest, MalformedLinesNameTheirLineNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"1 press 10\n", "line 1: press needs <x> <y>"},
      {"1 release\nx move 1 2\n", "line 2: bad frame number \"x\""},
      {"\n\n0 release\n", "line 3: bad frame number \"0\""},
      {"4 jump\n", "line 1: unknown event \"jump\""},
      {"4 key\n", "line 1: key needs a name"},
      {"4 release now\n", "line 1: unexpected \"now\""},
      {"4 key kk\n", "line 1: unknown key \"kk\""},
      {"1 key k\n2 key F13\n", "line 2: unknown key \"f13\""},
      {"4 key f0\n", "line 1: unknown key \"f0\""},
      {"7\n", "line 1: missing event after the frame number"},
      {"5 move 2e38 10\n", "line 1: move at 2e38 10 lies outside the 540x960 window"},
      {"5 move -2e38 10\n", "line 1: move at -2e38 10 lies outside the 540x960 window"},
      {"5 press 10 960.5\n", "line 1: press at 10 960.5 lies outside the 540x960 window"},
      {"5 press nan 1\n", "line 1: press needs numbers, found \"nan\" \"1\""},
      {"5 move 10 inf\n", "line 1: move needs numbers, found \"10\" \"inf\""},
      {"5 move 1e39 1\n", "line 1: move needs numbers, found \"1e39\" \"1\""},
      {"5 move 1x 2\n", "line 1: move needs numbers, found \"1x\" \"2\""},
  };
  for (const Case& c : cases) {
    InputScriptResult result = ParseInputScript(c.script);
    EXPECT_FALSE(result.input) << c.script;
    EXPECT_EQ(result.error, c.error);
  }
}

// An error quotes what it shows: control bytes escaped, a long word cut.
TEST(InputScriptTest, ErrorsEscapeAndCutWhatTheyQuote) {
  const std::string script = std::string("3 j\x01mp") + std::string(10'000'000, 'p') + "\n";
  const InputScriptResult result = ParseInputScript(script);
  ASSERT_FALSE(result.input);
  // The cut counts bytes before escaping: j, the control byte, m, p and 44 more p make 48,
  // although the escape makes the quoted text longer.
  EXPECT_EQ(result.error, "line 1: unknown event \"j\\x01mp" + std::string(44, 'p') + "...\"");
}

// A source that reports the pointer at a position that is not a number.
class NotANumberSource final : public InputSource {
 public:
  void Sample(std::int64_t frameIndex, InputFrame& frame) override {
    // The pointer stays down in every frame, so only the position turns bad from frame 2 on.
    frame.pointerDown = true;
    frame.pointerPosition = frameIndex == 1 ? glm::vec2(100, 200)
                                            : glm::vec2(std::numeric_limits<float>::quiet_NaN(),
                                                        std::numeric_limits<float>::infinity());
  }
};

TEST(InputTest, APositionThatIsNotFiniteLeavesThePointerWhereItWas) {
  Input input;
  input.SetSource(std::make_shared<NotANumberSource>());
  input.Sample(1);
  input.Sample(2);
  // The bad position is dropped but the rest of the frame still counts, so the pointer remains
  // held.
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 200));
  EXPECT_TRUE(input.pointerHeld());
}

}  // namespace
}  // namespace engine
