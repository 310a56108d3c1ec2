#pragma once
// A small game scene for the combat tests: the shipped content and templates, a level-flow
// manager whose flags the tests set by hand, the camera rig, the game's pools, recording sound
// and haptics devices, a data folder of the test's own, and a pointer the tests move. Header-only:
// every combat test program includes it.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "core/object_pooler.h"
#include "data/content/content_loader.h"
#include "data/db_mgr.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/scenes/pool_templates.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/camera/camera_target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/haptics/haptics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "save/save_mgr.h"
#include "support/fakes/recording_audio_device.h"
#include "support/fakes/recording_haptics.h"
#include "support/fakes/test_input.h"
#include "support/shipped_content.h"
#include "support/temp_folder.h"

namespace test_support {

inline const engine::StandardSounds& GameSounds() {
  static const engine::StandardSounds sounds = engine::SynthesiseStandardSounds(48000);
  return sounds;
}

class CombatScene : public ::testing::Test {
 protected:
  CombatScene() {
    engine_.input().SetSource(pointer_);
    engine_.AddSystem<engine::TweenSystem>();
    engine_.AddSystem<engine::UiSystem>();
    engine_.AddSystem<engine::AudioSystem>(audio_);
    engine_.AddSystem<engine::HapticsSystem>(haptics_);
    templates_ = game::TemplateLibrary::Build(ShippedContent(), engine_.templates());
    pools_ = game::BuildPools(engine_.templates());
    // Breaking armour saves the record: it goes to a folder of the test's own.
    game::SaveMgr::Bind(storage_, preferences_, game::SaveBounds{});
    game::SaveMgr::SaveData = game::SaveData{};
  }

  // Builds the scene; `extra` adds what a test needs before its first frame.
  void Load(const std::function<void(engine::Scene&)>& extra = {}) {
    engine_.scenes().Register("Combat", [this, extra](engine::Scene& scene) {
      auto& db = scene.CreateObject("DbMgr").AddComponent<game::DbMgr>();
      db.Content = &ShippedContent();
      db.Templates = &templates_;
      scene.CreateObject("ObjectPooler").AddComponent<game::ObjectPooler>().pools = pools_;
      game::BuildSoundMgr(scene, GameSounds());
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
  // Steps 1/60 s frames until `seconds` of game time have passed, however the time is bent
  // meanwhile (a hit-stop adds frames that add almost no game time).
  void GameSeconds(double seconds) {
    const double until = engine_.time().timeSeconds() + seconds - 1e-7;
    for (int guard = 0; engine_.time().timeSeconds() < until && guard < 100000; ++guard) Frames(1);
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

  TempFolder folder_;
  engine::Storage storage_{folder_.path() / "data"};
  engine::PreferenceStore preferences_{storage_};
  RecordingAudioDevice audio_;
  RecordingHaptics haptics_;
  engine::Engine engine_;
  std::shared_ptr<TestInput> pointer_ = std::make_shared<TestInput>();
  game::TemplateLibrary templates_;
  std::vector<game::Pool> pools_;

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
