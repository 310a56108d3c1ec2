// A trail that keeps moving records a point and forgets one most frames; once its path holds
// as many points as its lifetime allows, that churn allocates nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "allocation/counting_allocator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/null_render_fixture.h"
#include "platform/render/trail_renderer.h"

namespace engine {
namespace {

constexpr int kWarmUpFrames = 120;  // the path reaches its longest
constexpr int kCountedFrames = 600;

using TrailAllocationsTest = test_support::NullRenderFixture;

TEST_F(TrailAllocationsTest, ASwingingTrailRecordsAndForgetsPointsWithoutAllocating) {
  GameObject& tip = CreateGameObject("Tip");
  TrailRenderer& trail = tip.AddComponent<TrailRenderer>();
  trail.time = 0.4f;
  const auto swing = [&](int frame) {
    const double now = frame * kFrame;
    const float angle = static_cast<float>(now * 6.0);
    tip.transform().SetPosition({std::cos(angle), std::sin(angle), 0});
    trail.Sample(now);
  };
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) swing(frame);
  test_support::AllocationCount count;
  for (; frame < kWarmUpFrames + kCountedFrames; ++frame) swing(frame);
  count.Stop();
  // A path indeed: the swing leaves a ribbon of many points.
  EXPECT_GT(trail.positionCount(), 10);
  EXPECT_EQ(count.allocations(), 0u) << count.bytes() << " bytes; first ones:\n"
                                     << count.FirstCallStacks();
}

}  // namespace
}  // namespace engine
