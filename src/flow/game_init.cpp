/*
 * Sets up process-wide state in Awake, then counts the launch in Start, which relies on the record
 * Awake loaded.
 */
#include "flow/game_init.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/social_sdk.h"
#include "save/save_mgr.h"

namespace game {

void GameInit::Awake() {
  // A later copy destroys itself before it can reload the record.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());

  engine::Log::SetEnabled(false);
  engine::Engine::Current().time().SetTargetFrameRate(60);
  SaveMgr::Load();
  InitializeSocialSdk();
}

void GameInit::InitializeSocialSdk() {
  if (!Social) return;
  if (Social->IsInitialised()) {
    Social->ActivateApp();
    return;
  }
  // The callback holds the SDK weakly, so a pending start does not keep it alive.
  std::weak_ptr<engine::SocialSdk> social = Social;
  Social->Initialise([social] {
    auto sdk = social.lock();
    if (!sdk || !sdk->IsInitialised()) {
      engine::Log::Error("Failed to initialize the social SDK");
      return;
    }
    sdk->ActivateApp();
    engine::Log::Info("Social SDK initialized");
  });
}

void GameInit::Start() {
  if (_instance.get() != this) return;
  SaveData& record = *SaveMgr::SaveData;
  // A first launch starts at level 1, so this must precede the increment below.
  if (record.LaunchCount <= 0) record.TotalLevel = 1;
  if (record.TotalLevel < 0) record.TotalLevel = 1;
  record.LaunchCount += 1;
  SaveMgr::Save();
}

}  // namespace game
