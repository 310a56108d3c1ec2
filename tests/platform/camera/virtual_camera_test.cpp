/*
 * Runs a virtual camera inside a real engine with a renderer that needs no display, and reads the
 * results back from the output camera. The fixture chains a fighter into a target group, the group
 * into the rig as its follow target, and the rig into the real camera, so moving the fighter and
 * ticking is enough to move the picture. The tests cover placement, lens timing, damping, framing
 * of members and shake.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/camera/camera_rig_system.h"
#include "platform/engine/engine.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Writes the lens in LateUpdate, as the game's camera controller does, and remembers what the
// real camera had when the frame was drawn.
struct LensWriter : Component {
  Ref<VirtualCamera> rig;
  float lens = 0;
  void LateUpdate() override { rig->fieldOfView = lens; }
};

class VirtualCameraTest : public ::testing::Test {
 protected:
  VirtualCameraTest() {
    engine.AddSystem<CameraRigSystem>();
    engine.AddSystem<RenderSystem>(renderer);
    GameObject& groupObject = CreateGameObject("TargetGroup");
    groupObject.transform().SetEulerAngles({0, 180, 0});
    group = &groupObject.AddComponent<CameraTargetGroup>();
    fighter = &CreateGameObject("fighter").transform();
    group->AddMember(*fighter);
    GameObject& cameraObject = CreateGameObject("Camera");
    camera = &cameraObject.AddComponent<Camera>();
    rig = &CreateGameObject("VirtualCamera").AddComponent<VirtualCamera>();
    rig->follow = group;
    rig->output = camera;
    // Without damping the camera reaches its goal within one tick, so a test can compare exact
    // positions after a single frame. Tests about lag set their own value.
    rig->followDamping = 0;
  }

  Engine engine;
  NullRenderer renderer;
  CameraTargetGroup* group;
  Transform* fighter;
  Camera* camera;
  VirtualCamera* rig;
};

TEST_F(VirtualCameraTest, OffsetInTheGroupsTurnedFramePutsTheCameraOnTheNearSide) {
  fighter->SetPosition({1.47f, 0.91f, -0.88f});
  // The group's half turn about y flips x and z, so this offset becomes {0, 3, -11} in the world:
  // y is 0.91 + 3 = 3.91 and z is -0.88 - 11 = -11.88.
  rig->followOffset = {0, 3, 11};
  engine.Tick(kFrame);
  const glm::vec3 position = camera->transform().position();
  EXPECT_NEAR(position.x, 1.47f, 1e-4);
  EXPECT_NEAR(position.y, 3.91f, 1e-4);
  EXPECT_NEAR(position.z, -11.88f, 1e-4);
}

TEST_F(VirtualCameraTest, LensWrittenInLateUpdateReachesTheCameraBeforeTheFrameIsDrawn) {
  LensWriter& writer = CreateGameObject("controller").AddComponent<LensWriter>();
  writer.rig = rig;
  writer.lens = 27.5f;
  engine.Tick(kFrame);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 27.5f);
  const glm::mat4 projection = engine.GetSystem<RenderSystem>()->lastFrame().cameras[0].projection;
  // In a perspective matrix this element is the cotangent of half the vertical field of view, so
  // it shows which lens the drawn frame really used.
  EXPECT_NEAR(projection[1][1], 1 / std::tan(glm::radians(27.5f / 2)), 1e-4);
}

TEST_F(VirtualCameraTest, DampingClosesTheGapOverTimeWithoutOvershooting) {
  rig->followDamping = 0.2f;
  engine.Tick(kFrame);  // the first update snaps
  fighter->SetPosition({4, 0, 0});
  float previous = camera->transform().position().x;
  for (int frame = 0; frame < 60; ++frame) {
    engine.Tick(kFrame);
    const float x = camera->transform().position().x;
    EXPECT_GE(x, previous);
    EXPECT_LE(x, 4);
    previous = x;
  }
  // The gap of 4 shrinks by exp(-5), about 0.0067, which leaves some 0.027 plus the tolerance.
  EXPECT_NEAR(previous, 4, 4 * std::exp(-1 / 0.2f) + 1e-3f);  // one second: five damping times
}

// How far inside the picture a member's sphere lies: the least distance, in pixels, from its
// outline to the picture's edge (negative when it pokes out).
float InsideBy(const Camera& camera, glm::vec3 centre, float radius) {
  const glm::vec3 at = camera.WorldToScreenPoint(centre);
  // At depth z the picture is 2 * z * tan(fov / 2) world units high. With a 10 degree lens at
  // depth 50 that is about 8.75 units, so a picture 875 pixels high has 100 pixels to the unit.
  const float pixelsPerUnit = static_cast<float>(camera.pixelHeight()) /
                              (2 * at.z * std::tan(glm::radians(camera.fieldOfView) / 2));
  const float r = radius * pixelsPerUnit;
  const float w = static_cast<float>(camera.pixelWidth());
  const float h = static_cast<float>(camera.pixelHeight());
  return std::min({at.x - r, w - at.x - r, at.y - r, h - at.y - r});
}

class FramingTest : public VirtualCameraTest {
 protected:
  FramingTest() {
    rig->aimAtTarget = true;
    rig->frameMembers = true;
    rig->framingMargin = 0.5f;
    rig->fieldOfView = 10;
    rig->distanceScale = 5;
  }
};

// A narrow lens on a portrait screen: the camera backs off until both fighters show whole.
TEST_F(FramingTest, MembersFarApartAreBothShownWholeWithTheMargin) {
  Transform& enemy = CreateGameObject("enemy").transform();
  enemy.SetPosition({16, 0, 0});
  group->AddMember(enemy);
  rig->followDamping = 0.2f;
  // Two seconds are ten damping times, enough for the follow to settle before the check.
  for (int frame = 0; frame < 120; ++frame) engine.Tick(kFrame);
  EXPECT_GT(InsideBy(*camera, fighter->position(), 1.0f), 0.0f);
  EXPECT_GT(InsideBy(*camera, enemy.position(), 1.0f), 0.0f);
}

// The run between stages: a lazy follow lags far behind the running fighter, yet never loses it.
TEST_F(FramingTest, AFighterRunningAwayStaysInThePictureWhileTheCameraCatchesUp) {
  rig->followDamping = 0.5f;
  engine.Tick(kFrame);
  for (int frame = 0; frame < 120; ++frame) {
    fighter->SetPosition(fighter->position() + glm::vec3(12 * kFrame, 0, 0));
    engine.Tick(kFrame);
    // Checked after every tick, since a fighter lost for a few frames and found again would pass a
    // check at the end.
    ASSERT_GT(InsideBy(*camera, fighter->position(), 1.0f), 0.0f) << "frame " << frame;
  }
}

TEST_F(VirtualCameraTest, ShakeMovesTheCameraAndSettlesWhenItsTimeIsUp) {
  engine.Tick(kFrame);
  const glm::vec3 rest = camera->transform().position();
  rig->Shake(0.4f, 2.5f);
  float largest = 0;
  // Twenty frames are 0.33 s, still within the 0.4 s shake. The ten after them bring it to 0.5 s,
  // past its end.
  for (int frame = 0; frame < 20; ++frame) {
    engine.Tick(kFrame);
    largest = std::max(largest, glm::length(camera->transform().position() - rest));
  }
  EXPECT_GT(largest, 0.01f);
  // The amplitude bounds each axis separately, so the length of the whole offset can be up to
  // sqrt(3) times as large.
  EXPECT_LE(largest, 2.5f * ImpulseShake::kSignalAmplitude * std::sqrt(3.0f));
  for (int frame = 0; frame < 10; ++frame) engine.Tick(kFrame);
  EXPECT_FALSE(rig->shake().active());
  EXPECT_EQ(camera->transform().position(), rest);
}

}  // namespace
}  // namespace engine
