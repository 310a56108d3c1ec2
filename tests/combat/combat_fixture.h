#pragma once
// A small game scene for the combat tests: the shipped content and templates, a level-flow
// manager whose flags the tests set by hand, the camera rig, the pools the fighter uses, and a
// pointer the tests move. Header-only: every combat test program includes it.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "core/object_pooler.h"
#include "data/content/content_loader.h"
#include "data/db_mgr.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/camera/camera_target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "save/save_mgr.h"

namespace game::testing {

// The pointer as a test drives it: edges last one frame.
class TestPointer final : public engine::InputSource {
 public:
  void Press(glm::vec2 at) {
    position_ = at;
    held_ = pressed_ = true;
  }
  void MoveTo(glm::vec2 at) { position_ = at; }
  void Release() {
    held_ = false;
    released_ = true;
  }
  void Sample(std::int64_t /*frameIndex*/, engine::InputFrame& frame) override {
    frame = {};
    frame.pointerPosition = position_;
    frame.pointerDown = held_;
    frame.pointerPressedThisFrame = std::exchange(pressed_, false);
    frame.pointerReleasedThisFrame = std::exchange(released_, false);
  }

 private:
  glm::vec2 position_{0, 0};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

inline const GameContent& ShippedContent() {
  static const GameContent content =
      LoadContent(FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR))).value();
  return content;
}

class CombatScene : public ::testing::Test {
 protected:
  CombatScene() {
    engine_.input().SetSource(pointer_);
    engine_.AddSystem<engine::TweenSystem>();
    engine_.AddSystem<engine::UiSystem>();
    templates_ = TemplateLibrary::Build(ShippedContent(), engine_.templates());
    SaveMgr::SaveData = SaveData{};
  }
  ~CombatScene() override {
    SaveMgr::SaveData.reset();
    GameManager::SuperWeapon = false;
    GameManager::PvpMode = false;
    LineDraw::InDrawArea = false;
  }

  // Builds the scene; `extra` adds what a test needs before its first frame.
  void Load(const std::function<void(engine::Scene&)>& extra = {}) {
    engine_.scenes().Register("Combat", [this, extra](engine::Scene& scene) {
      auto& db = scene.CreateObject("DbMgr").AddComponent<DbMgr>();
      db.Content = &ShippedContent();
      db.Templates = &templates_;
      auto& pooler = scene.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
      for (const char* tag : {"DamageText", "HealEffect", "HitEffect", "YellowHit"}) {
        pooler.pools.push_back({tag, &engine_.templates().CreateObject(tag), 2, {}});
      }
      auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
      manager.SetEnabled(false);  // the tests run the flow's flags by hand
      manager.PlayerMaxHealth = 100;
      manager.EnemiesRemaining = 1000;  // deaths never clear a section the fixture has not got
      manager.CameraController = &BuildCameraRig(scene);
      if (extra) extra(scene);
    });
    engine_.scenes().Load("Combat");
  }

  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine_.Tick(seconds);
  }

  GameManager& Manager() { return GameManager::Instance(); }
  engine::CameraTargetGroup& TargetGroup() { return *Manager().CameraController->TargetGroup; }

  // The fighter at `at`, registered with the manager; dress it with SetupPlayer.
  PlayerController& AddFighter(engine::Scene& scene, glm::vec3 at = glm::vec3(0)) {
    PlayerController& fighter = BuildFighter(scene, templates_, ShippedContent().PlayerSkin);
    fighter.transform().SetPosition(at);
    GameManager::Instance().PlayerController = &fighter;
    TargetGroup().AddMember(fighter.transform());
    return fighter;
  }

  engine::Engine engine_;
  std::shared_ptr<TestPointer> pointer_ = std::make_shared<TestPointer>();
  TemplateLibrary templates_;

 private:
  CameraController& BuildCameraRig(engine::Scene& scene) {
    engine::GameObject& eye = scene.CreateObject("Main Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    auto& group = scene.CreateObject("TargetGroup").AddComponent<engine::CameraTargetGroup>();
    auto& rig = scene.CreateObject("VirtualCamera").AddComponent<engine::VirtualCamera>();
    auto& controller = scene.CreateObject("CameraController").AddComponent<CameraController>();
    controller.Camera = &camera;
    controller.VirtualCamera = &rig;
    controller.TargetGroup = &group;
    return controller;
  }
};

}  // namespace game::testing
