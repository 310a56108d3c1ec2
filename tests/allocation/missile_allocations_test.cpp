// Arrows and bombs are kept when spent and shot again: once as many have been in the air at
// once as the shooting needs, a volley of them allocates nothing: arrows deflected by the
// fighter's blade and tumbling away, bombs thrown past the stage and falling out of play.
#include <gtest/gtest.h>

#include "allocation/counting_allocator.h"
#include "combat/enemies/ranged_fixture.h"
#include "platform/engine/scene.h"

namespace game {
namespace {

constexpr int kFramesBetweenArrows = 20;
constexpr int kFramesBetweenBombs = 45;
constexpr int kWarmUpFrames = 600;
constexpr int kCountedFrames = 600;
constexpr glm::vec3 kPastTheStage{30, 4, -2.942f};  // nothing below: a bomb falls out of play

struct VolleySeen {
  int deflected = 0;  // arrows tumbling, summed over the frames
  int falling = 0;    // bombs in the air, summed over the frames
};

class MissileAllocationsTest : public test_support::RangedEnemyScene {
 protected:
  void SetUp() override {
    RangedEnemyScene::SetUp();
    BareTip("Player", Chest() + glm::vec3(1.2f, 0, 0));  // the blade, held in the arrows' path
    // The recording fakes keep every request; room for them all is made up front.
    audio_.played.reserve(100000);
    haptics_.requests.reserve(100000);
  }

  [[nodiscard]] glm::vec3 Chest() const {
    return fighter_->transform().position() + glm::vec3(0, 0.9f, 0);
  }

  // An arrow at the fighter's chest every few frames, a bomb past the stage every few more.
  void PlayFrame(int frame, VolleySeen& seen) {
    if (frame % kFramesBetweenArrows == 0) ShootArrow(Chest() + glm::vec3(5, 0, 0), Chest(), 1, 9);
    if (frame % kFramesBetweenBombs == 0) ThrowBomb(kPastTheStage, 1);
    Frames(1);
    const engine::Scene& scene = engine_.activeScene();
    scene.ForEachObjectOfType<ArrowController>(
        [&seen](ArrowController& arrow) { seen.deflected += arrow.IsDead; });
    scene.ForEachObjectOfType<BombController>([&seen](BombController&) { ++seen.falling; });
  }
};

TEST_F(MissileAllocationsTest, ArrowsAndBombsShotAgainAndAgainAllocateNothing) {
  VolleySeen warmUp;
  int frame = 0;
  for (; frame < kWarmUpFrames; ++frame) PlayFrame(frame, warmUp);

  VolleySeen seen;
  test_support::AllocationCount count;
  for (; frame < kWarmUpFrames + kCountedFrames; ++frame) PlayFrame(frame, seen);
  count.Stop();
  EXPECT_GT(seen.deflected, 0);
  EXPECT_GT(seen.falling, 0);
  EXPECT_EQ(count.allocations(), 0u) << count.bytes() << " bytes; first ones:\n"
                                     << count.FirstCallStacks();
}

}  // namespace
}  // namespace game
