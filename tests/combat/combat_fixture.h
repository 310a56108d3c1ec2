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
#include "support/fakes/test_input.h"
#include "support/shipped_content.h"

namespace test_support {

class CombatScene : public ::testing::Test {
 protected:
  CombatScene() {
    engine_.input().SetSource(pointer_);
    engine_.AddSystem<engine::TweenSystem>();
    engine_.AddSystem<engine::UiSystem>();
    templates_ = game::TemplateLibrary::Build(ShippedContent(), engine_.templates());
    game::SaveMgr::SaveData = game::SaveData{};
  }

  // Builds the scene; `extra` adds what a test needs before its first frame.
  void Load(const std::function<void(engine::Scene&)>& extra = {}) {
    engine_.scenes().Register("Combat", [this, extra](engine::Scene& scene) {
      auto& db = scene.CreateObject("DbMgr").AddComponent<game::DbMgr>();
      db.Content = &ShippedContent();
      db.Templates = &templates_;
      auto& pooler = scene.CreateObject("ObjectPooler").AddComponent<game::ObjectPooler>();
      for (const char* tag : {"DamageText", "HealEffect", "HitEffect", "YellowHit"}) {
        pooler.pools.push_back({.tag = tag,
                                .Template = &engine_.templates().CreateObject(tag),
                                .size = 2,
                                .parent = {}});
      }
      auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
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

  game::GameManager& Manager() { return game::GameManager::Instance(); }
  engine::CameraTargetGroup& TargetGroup() { return *Manager().CameraController->TargetGroup; }

  // The fighter at `at`, registered with the manager; dress it with SetupPlayer.
  game::PlayerController& AddFighter(engine::Scene& scene, glm::vec3 at = glm::vec3(0)) {
    game::PlayerController& fighter =
        game::BuildFighter(scene, templates_, ShippedContent().PlayerSkin);
    fighter.transform().SetPosition(at);
    game::GameManager::Instance().PlayerController = &fighter;
    TargetGroup().AddMember(fighter.transform());
    return fighter;
  }

  engine::Engine engine_;
  std::shared_ptr<TestInput> pointer_ = std::make_shared<TestInput>();
  game::TemplateLibrary templates_;

 private:
  game::CameraController& BuildCameraRig(engine::Scene& scene) {
    engine::GameObject& eye = scene.CreateObject("Main Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    auto& group = scene.CreateObject("TargetGroup").AddComponent<engine::CameraTargetGroup>();
    auto& rig = scene.CreateObject("VirtualCamera").AddComponent<engine::VirtualCamera>();
    auto& controller =
        scene.CreateObject("CameraController").AddComponent<game::CameraController>();
    controller.Camera = &camera;
    controller.VirtualCamera = &rig;
    controller.TargetGroup = &group;
    return controller;
  }
};

}  // namespace test_support
