#include "flow/game_session.h"

#include "combat/enemies/enemy_templates.h"
#include "data/content/content_loader.h"
#include "data/sdk_settings.h"
#include "flow/scenes/pool_templates.h"
#include "flow/scenes/scenes.h"
#include "platform/anim/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera_rig_system.h"
#include "platform/haptics/haptics_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/sdk/sdk_system.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "save/finished_save_reporter.h"
#include "save/save_bounds.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "services/analytics.h"

namespace game {
namespace {

// The clips are made at the output rate, so the mixer plays them without resampling.
constexpr int kClipSampleRate = 48000;

}  // namespace

GameSession::GameSession(SessionDevices devices) : devices_(devices) {}

GameSession::~GameSession() {
  // Scenes go first, while the systems and services their components reach are still here.
  engine_.scenes().Shutdown();
  // The last save is on the disk before the storage it writes to goes.
  SaveMgr::Flush();
}

engine::Result<> GameSession::Load(const SessionFolders& folders, bool headless,
                                   std::optional<engine::Services> services,
                                   engine::DesktopAdsMode ads) {
  // The clips take longer to make than the rest of start-up; they are first needed when the
  // game scene is built. A device that plays nothing needs their names only.
  if (devices_.audio.audible()) {
    soundsInMaking_ =
        std::async(std::launch::async, engine::SynthesiseStandardSounds, kClipSampleRate);
  } else {
    sounds_ = engine::SilentStandardSounds(kClipSampleRate);
  }
  auto dataFolder = engine::Storage::ResolveFolder(folders.data);
  if (!dataFolder.ok()) return engine::Failure{dataFolder.error()};
  storage_ = std::make_unique<engine::Storage>(dataFolder.value());
  preferences_ = std::make_unique<engine::PreferenceStore>(*storage_);
  contentFolder_ = std::make_unique<engine::ContentFolder>(folders.content);

  if (auto settings = SDKSettings::Init(*contentFolder_); !settings.ok()) {
    return engine::Failure{settings.error()};
  }
  auto loaded = LoadContent(FolderSource(*contentFolder_));
  if (!loaded.ok()) return engine::Failure{loaded.error()};
  content_ = std::move(loaded.value());
  content_->Tables.Activate();

  SaveMgr::Bind(*storage_, *preferences_, SaveBounds::From(*content_));
  // A window's frames must not wait for the disk; headless runs keep their saves in step with
  // the frame, so that their traces never depend on the writer's timing.
  SaveMgr::WriteInBackground(!headless);
  services_ =
      services ? std::move(*services) : engine::MakeDesktopServices(*storage_, headless, ads);
  InstallSystems();
  StartServicesAfterFirstScene();
  templates_ = TemplateLibrary::Build(*content_, engine_.templates());
  BuildEnemyTemplates(*content_, templates_, engine_.templates());
  pools_ = BuildPools(engine_.templates());
  RegisterScenes(*this);
  return {};
}

const engine::StandardSounds& GameSession::sounds() const {
  if (soundsInMaking_.valid()) sounds_ = soundsInMaking_.get();
  return sounds_;
}

void GameSession::InstallSystems() {
  // Order matters within a frame phase: the interface handles the pointer before tweens move
  // what a click started; the camera rig places the camera before rendering reads it.
  engine::PhysicsSystem::Of(engine_);
  engine_.AddSystem<engine::SdkSystem>(services_, engine_.time());
  engine_.AddSystem<engine::UiSystem>(&devices_.renderer);
  engine_.AddSystem<engine::TweenSystem>();
  engine::AnimationSystem::Of(engine_);
  engine_.AddSystem<engine::CameraRigSystem>();
  auto& render = engine_.AddSystem<engine::RenderSystem>(devices_.renderer);
  engine_.AddSystem<engine::AudioSystem>(devices_.audio);
  engine_.AddSystem<engine::HapticsSystem>(devices_.haptics);
  engine_.AddSystem<FinishedSaveReporter>();
  auto* ui = engine_.GetSystem<engine::UiSystem>();
  renderSubscription_ =
      render.OnBuildUi([ui](engine::UiDrawList& list) { ui->BuildDrawList(list); });
}

void GameSession::StartServicesAfterFirstScene() {
  firstSceneLoaded_ = engine_.scenes().sceneLoaded.Subscribe([this](const std::string&) {
    firstSceneLoaded_.Reset();
    AdManager::InitializeAfterLoad();
    Analytics::Init(*storage_);
  });
}

}  // namespace game
