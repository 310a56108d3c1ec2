#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "core/object_pooler.h"
#include "data/content/game_content.h"
#include "data/templates/template_library.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/clip_synth.h"
#include "platform/engine/engine.h"
#include "platform/haptics/haptics.h"
#include "platform/render/renderer.h"
#include "platform/sdk/services.h"
#include "platform/storage/content_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"

namespace game {

// The devices a session plays on; the app opens real ones, tests pass null or recording ones.
struct SessionDevices {
  engine::Renderer& renderer;
  engine::AudioDevice& audio;
  engine::Haptics& haptics;
};

struct SessionFolders {
  std::filesystem::path data;     // empty: the platform's data folder
  std::filesystem::path content;  // the authored content
};

// One run of the game process: the engine with every system installed, the authored content
// loaded and checked, the templates built, the saved record's store bound and the scenes
// registered. Everything here lives for the process; scenes come and go inside it.
class GameSession {
 public:
  explicit GameSession(SessionDevices devices);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Reads and checks the content, binds the save store and registers the scenes. A failure is
  // one line naming the file and the fault (bad content stops start-up with exit status 3).
  // `services` are the SDK backends; empty means the desktop ones (windowless when
  // `headless`, their adverts answering as `ads` says).
  [[nodiscard]] engine::Result<> Load(const SessionFolders& folders, bool headless,
                                      std::optional<engine::Services> services = std::nullopt,
                                      engine::DesktopAdsMode ads = engine::DesktopAdsMode::Earn);

  [[nodiscard]] engine::Engine& engine() { return engine_; }
  [[nodiscard]] const GameContent& content() const { return *content_; }
  [[nodiscard]] const TemplateLibrary& templates() const { return templates_; }
  [[nodiscard]] const std::vector<Pool>& pools() const { return pools_; }
  // Waits for the clips on the first call: they are made on a thread of their own from Load(),
  // which the first frames need not wait for.
  [[nodiscard]] const engine::StandardSounds& sounds() const;
  [[nodiscard]] engine::Services& services() { return services_; }
  [[nodiscard]] SessionDevices& devices() { return devices_; }
  [[nodiscard]] engine::Storage& storage() { return *storage_; }

 private:
  void InstallSystems();
  void StartServicesAfterFirstScene();

  SessionDevices devices_;
  engine::Engine engine_;
  std::unique_ptr<engine::Storage> storage_;
  std::unique_ptr<engine::PreferenceStore> preferences_;
  std::unique_ptr<engine::ContentFolder> contentFolder_;
  std::optional<GameContent> content_;
  TemplateLibrary templates_;
  std::vector<Pool> pools_;
  // Made once: every load of the game scene plays them. Main thread only, like the rest.
  mutable std::future<engine::StandardSounds> soundsInMaking_;
  mutable engine::StandardSounds sounds_;
  engine::Services services_;
  engine::Subscription renderSubscription_;
  engine::Subscription firstSceneLoaded_;
};

}  // namespace game
