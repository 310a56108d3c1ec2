/*
 * Checks Evaluate against a table of ease, input and expected output, one test for each row, and
 * pins the default ease to OutQuad.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, Value) {
  EXPECT_FLOAT_EQ(Evaluate(GetParam().ease, GetParam().t), GetParam().expected);
}

// OutQuad is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375. InOutQuad is 2t^2 up to the middle,
// so 0.25 gives 0.125, and the second half mirrors it, 0.75 giving 0.875.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseCurves,
    testing::Values(EaseCase{Ease::Linear, 0, 0}, EaseCase{Ease::Linear, 0.3f, 0.3f},
                    EaseCase{Ease::Linear, 1, 1}, EaseCase{Ease::OutQuad, 0, 0},
                    EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                    EaseCase{Ease::OutQuad, 1, 1}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{Ease::InQuad, 1, 1}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{Ease::InOutQuad, 0.5f, 0.5f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                    EaseCase{Ease::InOutQuad, 1, 1}));

TEST(Easing, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
