#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/engine/event.h"

namespace game {

// Loads the game scene for every new run (next chapter, restart, revive, duel). One survives
// all loads; at most one load is in flight, and requests made meanwhile are dropped.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  bool DidStartLevelLoad = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void LoadLevel(const std::string& sceneName);
  // Loads the active scene again; the time scale stays as it is until the scene has loaded.
  void ReloadLevel();

 private:
  engine::Routine LoadScene(std::string sceneName);
  void OnSceneLoaded(const std::string& sceneName);

  static inline engine::Ref<SceneLoader> survivor_;
  engine::Subscription loaded_;
};

}  // namespace game
