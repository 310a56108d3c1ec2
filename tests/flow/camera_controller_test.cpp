#include <gtest/gtest.h>

#include "flow/camera_controller.h"
#include "platform/camera/camera_rig_system.h"
#include "platform/camera/camera_target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "ui/perfect_fov.h"

namespace game {
namespace {

class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::CameraRigSystem>();
    auto& camera = engine::CreateGameObject("camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 25;
    auto& group = engine::CreateGameObject("group").AddComponent<engine::CameraTargetGroup>();
    fighter = &engine::CreateGameObject("fighter").transform();
    group.AddMember(*fighter);
    auto& rig = engine::CreateGameObject("rig").AddComponent<engine::VirtualCamera>();
    rig.follow = &group;
    rig.output = &camera;
    controller = &engine::CreateGameObject("controller").AddComponent<CameraController>();
    controller->Camera = &camera;
    controller->VirtualCamera = &rig;
    controller->TargetGroup = &group;
  }

  engine::Engine engine;
  engine::Transform* fighter = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, ZoomEasesByTheFrameTimesShareOfTheGap) {
  struct Case {
    float memberX;  // a second member this far along x from the fighter (0: none)
    double frame;   // seconds
    float fieldOfView;
  };
  // From 25 degrees: alone the target is MaxZoom 10; 50 or more apart it is MinZoom 40.
  const Case cases[] = {
      {0, 0.6, 25 + (10 - 25) * 0.6f},  {0, 1.0, 10},  {0, 2.0, 10},
      {60, 0.6, 25 + (40 - 25) * 0.6f}, {25, 1.0, 25},  // half the zoom limit: half way between 10
                                                        // and 40
  };
  for (const Case& c : cases) {
    controller->Camera->fieldOfView = 25;
    engine::Transform* other = nullptr;
    if (c.memberX != 0) {
      other = &engine::CreateGameObject("enemy").transform();
      other->SetPosition({c.memberX, 0, 0});
      controller->AddTarget(*other);
    }
    engine.Tick(c.frame);
    EXPECT_NEAR(controller->Camera->fieldOfView, c.fieldOfView, 1e-3f)
        << c.memberX << " " << c.frame;
    if (other) controller->RemoveTarget(*other);
  }
}

TEST_F(CameraControllerTest, AddingAMemberTwiceKeepsOneAndRemoveAllKeepsTheFighter) {
  engine::Transform& enemy = engine::CreateGameObject("enemy").transform();
  controller->AddTarget(enemy);
  controller->AddTarget(enemy);
  EXPECT_EQ(controller->TargetGroup->memberCount(), 2);
  engine::Transform& chest = engine::CreateGameObject("chest").transform();
  controller->AddTarget(chest);
  controller->RemoveAllTargets();
  EXPECT_EQ(controller->TargetGroup->memberCount(), 1);
  EXPECT_EQ(controller->GetTarget(0), fighter);
  EXPECT_EQ(controller->GetTarget(1), nullptr);  // asked past the end: nothing, not a crash
}

TEST_F(CameraControllerTest, TheSpreadIsTheLargerSideOfTheMembersBox) {
  engine::Transform& high = engine::CreateGameObject("high").transform();
  high.SetPosition({3, 8, 40});  // depth does not count
  controller->AddTarget(high);
  EXPECT_FLOAT_EQ(controller->GetGreatestDistance(), 8.0f);
}

// The rig rewrites the lens every frame, so a narrow screen's correction must ride on the zoom's
// target rather than be set once on the camera.
TEST_F(CameraControllerTest, OnANarrowScreenTheZoomSettlesOnTheCorrectedFieldOfView) {
  engine::NullRenderer tallPhone({540, 1170});
  engine.AddSystem<engine::RenderSystem>(tallPhone);
  auto& fitting = controller->Camera->gameObject().AddComponent<PerfectFOV>();
  fitting.targetAspectRatio = 9.0f / 16.0f;
  fitting.targetVerticalFieldOfView = 25;
  for (int frame = 0; frame < 600; ++frame) engine.Tick(1.0 / 60.0);
  // Alone, the fighter is zoomed to MaxZoom, 10 degrees at the design shape.
  const float corrected = fitting.FitToScreen(10);
  EXPECT_GT(corrected, 11);
  EXPECT_NEAR(controller->Camera->fieldOfView, corrected, 1e-3f);
}

// The punch-in narrows the lens on top of the zoom; the zoom keeps easing from its own last
// value, so once the punch-in is over the lens is where the zoom alone would have put it.
TEST_F(CameraControllerTest, APunchInNarrowsTheLensWithoutDisturbingTheZoom) {
  controller->PunchIn(1, nullptr);
  engine.Tick(0.6);  // alone: from 25 towards MaxZoom 10, 60 % of the way
  const float zoomed = 25 + (10 - 25) * 0.6f;
  EXPECT_NEAR(controller->Camera->fieldOfView, zoomed * (1 - CameraController::kPunchInShare),
              1e-3f);
  controller->PunchIn(0, nullptr);
  engine.Tick(0.5);
  EXPECT_NEAR(controller->Camera->fieldOfView, zoomed + (10 - zoomed) * 0.5f, 1e-3f);
}

TEST_F(CameraControllerTest, APunchInLeansTheFramingTowardItsFocusAndLetsGoAfter) {
  engine::Transform& body = engine::CreateGameObject("body").transform();
  body.SetPosition({6, 0, 0});
  controller->AddTarget(body);
  engine.Tick(1.0 / 60.0);
  const glm::vec3 even = controller->TargetGroup->Center();
  controller->PunchIn(1, &body);
  EXPECT_GT(controller->TargetGroup->Center().x, even.x + 1);
  EXPECT_EQ(controller->GetTarget(0), fighter);
  controller->PunchIn(0, &body);
  EXPECT_NEAR(controller->TargetGroup->Center().x, even.x, 1e-4f);
  EXPECT_EQ(controller->TargetGroup->memberCount(), 2);
  // A focus that is not framed is not pulled in.
  engine::Transform& stray = engine::CreateGameObject("stray").transform();
  controller->PunchIn(1, &stray);
  EXPECT_EQ(controller->TargetGroup->memberCount(), 2);
}

}  // namespace
}  // namespace game
