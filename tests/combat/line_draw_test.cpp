#include "combat/line_draw.h"

#include "combat/combat_fixture.h"
#include "flow/game_state_mgr.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// A button in the top half of the screen, on a panel canvas drawn over the drawing area.
constexpr glm::vec2 kOnButton{540, 1500};
constexpr glm::vec2 kOpenArea{540, 500};
constexpr glm::vec2 kOnTheHint{540, 660};  // the tutorial text, over the open area

class LineDrawTest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    Load([this](engine::Scene& scene) {
      engine::GameObject& root = scene.CreateObject("Interface");
      auto& panel = root.AddComponent<engine::RectTransform>();
      panel.Stretch();
      root.AddComponent<engine::Canvas>();
      auto& button =
          scene.CreateObject("Button", &root.transform()).AddComponent<engine::RectTransform>();
      button.SetAnchors({0, 0.5f}, {1, 1});
      button.sizeDelta = {0, 0};
      button.gameObject().AddComponent<engine::Image>();
      auto& eye = scene.CreateObject("TrailCamera").AddComponent<engine::Camera>();
      eye.transform().SetPosition({0, -7, 0});
      BuildDrawArea(scene, root.transform(), eye);
      sections_ = GameManager::Instance().OnSectionStart.Subscribe([this] { ++sectionStarts_; });
    });
    Frames(1);
    LineDraw::Instance().ShowPanel();
  }

  void Tap(glm::vec2 at) {
    pointer_->Press(at);
    Frames(1);
    pointer_->Release();
    Frames(1);
  }

  engine::Subscription sections_;
  int sectionStarts_ = 0;
};

TEST_F(LineDrawTest, APressOnAButtonOverTheAreaStartsNothing) {
  pointer_->Press(kOnButton);
  Frames(1);
  EXPECT_FALSE(LineDraw::InDrawArea);
  pointer_->MoveTo(kOpenArea);  // dragged into the open area: tested only at the press
  Frames(3);
  EXPECT_FALSE(LineDraw::InDrawArea);
  EXPECT_FALSE(Manager().LevelStarted);
  EXPECT_EQ(sectionStarts_, 0);
}

TEST_F(LineDrawTest, TheFirstPressStartsTheSectionOnce) {
  Tap(kOpenArea);
  EXPECT_TRUE(LineDraw::InDrawArea);
  EXPECT_TRUE(Manager().LevelStarted);
  Tap(kOpenArea);
  EXPECT_EQ(sectionStarts_, 1);
}

TEST_F(LineDrawTest, TheTrailStaysInItsStripWhileHeld) {
  const engine::Transform& line = *LineDraw::Instance().Line;
  pointer_->Press(kOpenArea);
  for (const glm::vec2 at : {glm::vec2(0, 0), glm::vec2(1080, 1920), glm::vec2(900, 100)}) {
    pointer_->MoveTo(at);
    Frames(1);
    EXPECT_GE(line.position().x, -0.5f);
    EXPECT_LE(line.position().x, 0.5f);
    EXPECT_GE(line.position().y, -7.3f);
    EXPECT_LE(line.position().y, -6.7f);
  }
  EXPECT_NEAR(line.position().z, 1, 1e-4f);  // its depth in front of the trail camera holds
}

// The tapering trail alone reads as a blade lying on the floor; its round head marks the
// fingertip while the finger that steers is down, and only then.
TEST_F(LineDrawTest, TheTouchMarkHeadsTheTrailOnlyWhileTheSteeringFingerIsDown) {
  const LineDraw& area = LineDraw::Instance();
  ASSERT_TRUE(area.TouchMark);
  const engine::GameObject& mark = *area.TouchMark;
  EXPECT_FALSE(mark.activeInHierarchy());
  pointer_->Press(kOpenArea);
  Frames(1);
  EXPECT_TRUE(mark.activeInHierarchy());
  pointer_->MoveTo({700, 300});
  Frames(2);
  EXPECT_TRUE(mark.activeInHierarchy());
  EXPECT_EQ(mark.transform().position(), area.Line->position());
  pointer_->Release();
  Frames(1);
  EXPECT_FALSE(mark.activeInHierarchy());
  pointer_->Press(kOnButton);  // a press that steers nothing shows no mark
  Frames(2);
  EXPECT_FALSE(mark.activeInHierarchy());
}

TEST_F(LineDrawTest, PressesInAPowerUpRoomOrBetweenStagesDoNothing) {
  const engine::Transform& line = *LineDraw::Instance().Line;
  const glm::vec3 rest = line.position();
  for (bool* flag : {&Manager().InPowerUp, &Manager().InTransition}) {
    *flag = true;
    Tap(kOpenArea);
    *flag = false;
  }
  EXPECT_FALSE(Manager().LevelStarted);
  EXPECT_EQ(line.position(), rest);
}

TEST_F(LineDrawTest, AHiddenAreaIgnoresPresses) {
  LineDraw::Instance().HidePanel();
  EXPECT_FALSE(LineDraw::Instance().Line->gameObject().activeSelf());
  Tap(kOpenArea);
  EXPECT_FALSE(Manager().LevelStarted);
}

TEST_F(LineDrawTest, TheFirstStrokeOverTheTutorialEntersPlay) {
  GameStateMgr& states = GameStateMgr::Instance();
  Frames(2);  // into the menu
  LineDraw& area = LineDraw::Instance();
  area.ShowTutorial(2);
  EXPECT_EQ(area.TutorialText->GetComponent<engine::Text>()->text, "HIT ENEMY WEAPON TO PARRY");
  Tap(kOnTheHint);  // the hint lets the press through to the area beneath
  Frames(3);
  EXPECT_FALSE(area.TutorialText->activeSelf());
  EXPECT_EQ(states.CurrentState, &GameStateMgr::GameState);
}

}  // namespace
}  // namespace game
