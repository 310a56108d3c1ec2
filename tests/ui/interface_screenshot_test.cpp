// Pictures of the interface over a plain stage, for looking at: set RIPOSTE_UI_SHOTS to a folder
// and run this test; it writes one PNG per screen there. Skipped otherwise.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/picture_test.h"

#include "core/ui_controller.h"
#include "flow/level_tracker_ui.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "ui/interface_fixture.h"
#include "ui/splash_interface_builder.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_lose.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_missions.h"
#include "ui/ui_panel_pvp_popup.h"
#include "ui/ui_panel_settings.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_panel_weapon_unlock.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

using test_support::Chapter;
using test_support::PictureTest;

// Read as full sizes about a centre, the numbers stand the props on a floor at height 0: the box
// is 1 high around -0.5, each capsule 1.8 high around 0.9. The heads, 0.8 across at 2.1, reach
// down to 1.7 and so sink 0.1 into the capsules, leaving no gap.
void AddStage(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Camera");
  camera.AddComponent<engine::Camera>().fieldOfView = 40;
  camera.transform().SetPosition({0, 4, -13});
  camera.transform().SetEulerAngles({12, 0, 0});
  const auto add = [&](engine::PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
                       glm::vec4 color) {
    engine::GameObject& object = scene.CreateObject("Prop");
    object.AddComponent<engine::MeshRenderer>(shape, size, color);
    object.transform().SetPosition(at);
  };
  add(engine::PrimitiveShape::kBox, {0, -0.5f, 0}, {10, 1, 6}, {0.55f, 0.5f, 0.62f, 1});
  add(engine::PrimitiveShape::kCapsule, {-1.8f, 0.9f, 0}, {0.8f, 1.8f, 0.8f}, {0.2f, 0.5f, 1, 1});
  add(engine::PrimitiveShape::kSphere, {-1.8f, 2.1f, 0}, {0.8f, 0.8f, 0.8f}, {0.2f, 0.5f, 1, 1});
  add(engine::PrimitiveShape::kCapsule, {2, 0.9f, 0.5f}, {0.8f, 1.8f, 0.8f},
      {0.95f, 0.3f, 0.25f, 1});
  add(engine::PrimitiveShape::kSphere, {2, 2.1f, 0.5f}, {0.8f, 0.8f, 0.8f},
      {0.95f, 0.3f, 0.25f, 1});
}

class InterfaceScreenshots : public test_support::PictureTest {
 protected:
  void SetUp() override {
    OpenRenderer("RIPOSTE_UI_SHOTS");
    // OpenRenderer may skip or fail the test, but that ends only its own call, so SetUp has to
    // look for itself before it uses renderer_. GoogleTest then leaves the test body out as well,
    // which is why the bodies can use engine_ without a check.
    if (IsSkipped() || HasFatalFailure()) return;
    engine_ = std::make_unique<engine::Engine>();
    auto& ui = engine_->AddSystem<engine::UiSystem>(renderer_.get());
    engine_->AddSystem<engine::TweenSystem>();
    auto& render = engine_->AddSystem<engine::RenderSystem>(*renderer_);
    render.settings().sky = {.zenith = {0.35f, 0.45f, 0.95f},
                             .horizon = {0.75f, 0.8f, 1.0f},
                             .ground = {0.3f, 0.3f, 0.4f}};
    // The lambda holds a reference to the UI system, which engine_ owns, so the hook must not
    // outlive the engine; uiHook_ is declared after engine_ and is therefore destroyed first.
    uiHook_ = render.OnBuildUi([&ui](engine::UiDrawList& list) { ui.BuildDrawList(list); });
    content_.Tables.LevelDb.Data = {Chapter(9, {3, 6})};
    content_.Tables.UpgradeCostDb.Data = {10, 20, 40};
    // The screens' timers keep their due times in the preference store.
    SaveMgr::Bind(storage_, preferences_, SaveBounds{});
    // The record is static and outlives a test, so each test starts from a fresh one.
    SaveMgr::SaveData = SaveData{};
  }

  // The tests use manager_ straight after this call, so it depends on the builder having run by
  // the time Load returns.
  void BuildGameScene() {
    engine_->scenes().Register("GameScene", [this](engine::Scene& scene) {
      manager_ = &scene.CreateObject("GameManager").AddComponent<GameManager>();
      manager_->SetEnabled(false);  // the shots set the flow's fields by hand
      scene.CreateObject("DbMgr").AddComponent<DbMgr>().Content = &content_;
      AddStage(scene);
      BuildInterface(scene);
    });
    engine_->scenes().Load("GameScene");
  }

  void Shoot(const std::string& name, double seconds = 1) {
    // Game time moves in fixed steps of 1/60 s, whatever the machine's speed: the default of 1
    // gives about 60 ticks for animations to settle before the picture.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) engine_->Tick(1.0 / 60.0);
    PictureTest::Shoot(name);
  }

  // One screen over the menu's scene, closed again afterwards.
  template <class Panel>
  void ShootPanel(const std::string& name) {
    Panel::Open();
    Shoot(name);
    Panel::Close();
  }

  // Declaration order matters: the store is built on the folder's path and the preferences on the
  // store, and destruction runs the other way.
  test_support::TempFolder dataFolder_;
  engine::Storage storage_{dataFolder_.path()};
  engine::PreferenceStore preferences_{storage_};
  std::unique_ptr<engine::Engine> engine_;
  engine::Subscription uiHook_;
  GameContent content_;
  GameManager* manager_ = nullptr;
};

TEST_F(InterfaceScreenshots, EveryScreen) {
  SaveData& saved = *SaveMgr::SaveData;
  saved.CurrentLevel = 4;
  saved.Attempts = 2;
  saved.BestChapter = 4;
  saved.BestSection = 3;
  saved.Currency = 1250;
  BuildGameScene();
  manager_->CurrentLevel = content_.Tables.LevelDb.Data[0];
  manager_->CurrentSection = 4;
  // The manager is disabled, so the test plays its part: it sets the fields first and then raises
  // the event, whose listeners may read them.
  manager_->OnLevelSetup.Raise(manager_->CurrentLevel);
  UIPanelMenu::Open();
  UIPanelTop::Open();
  Shoot("menu");

  UIPanelMenu::Instance()->HideButtons();
  UIPanelGame::Open();
  manager_->EnemiesRemaining = 3;
  manager_->OnSectionStart.Raise();
  Shoot("midrun", 0.3);
  manager_->CurrentSection = 5;
  manager_->OnTransitionStart.Raise();
  Shoot("section_complete", 0.5);

  ShootPanel<UIPanelSettings>("settings");
  ShootPanel<UIPanelMissions>("missions");
  ShootPanel<UIPanelDuels>("duels");
  ShootPanel<UIPanelCustomize>("customize");
  ShootPanel<UIPanelPvPPopup>("pvp_popup");
  ShootPanel<UIPanelWeaponUnlock>("weapon_unlock");
  ShootPanel<UIPanelWin>("win");
  ShootPanel<UIPanelLose>("lose");
}

TEST_F(InterfaceScreenshots, Splash) {
  engine_->scenes().Register("Splash", [](engine::Scene& scene) { BuildSplashInterface(scene); });
  // An empty scene under this name lets a load of it from the splash succeed without building the
  // game.
  engine_->scenes().Register("GameScene", [](engine::Scene&) {});
  engine_->scenes().Load("Splash");
  // Two ticks exactly, since t takes the values 0 and 1/60 before it reaches 2/60.
  Shoot("splash", 2.0 / 60.0);
}

}  // namespace
}  // namespace game
