/*
 * Runs scene loads one at a time: a request raises DidStartLevelLoad, kills the running tweens and
 * polls the load once a frame, and the scene-loaded event lowers the flag again.
 */
#include "flow/scene_loader.h"

#include "platform/engine/async_operation.h"
#include "platform/tween/value_tweens.h"

namespace game {

void SceneLoader::Awake() {
  DidStartLevelLoad = false;
  // A later copy finds the survivor and removes itself, so the first stays.
  if (survivor_ && survivor_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  survivor_ = this;
  engine::DontDestroyOnLoad(gameObject());
}

void SceneLoader::OnEnable() {
  loaded_ = engine::Engine::Current().scenes().sceneLoaded.Subscribe(
      [this](const std::string& name) { OnSceneLoaded(name); });
}

void SceneLoader::OnDisable() {
  loaded_.Reset();
}

void SceneLoader::LoadLevel(const std::string& sceneName) {
  if (DidStartLevelLoad) return;
  engine::Engine::Current().time().SetTimeScale(1.0f);
  DidStartLevelLoad = true;
  engine::KillAllTweens();
  StartRoutine(LoadScene(sceneName));
}

void SceneLoader::ReloadLevel() {
  if (DidStartLevelLoad) return;
  engine::KillAllTweens();
  const std::string active = engine::Engine::Current().scenes().activeName();
  DidStartLevelLoad = true;
  StartRoutine(LoadScene(active));
}

// The name is taken by value because the routine outlives the call: a reference could dangle after
// the first co_await.
engine::Routine SceneLoader::LoadScene(std::string sceneName) {
  auto operation = engine::Engine::Current().scenes().LoadAsync(sceneName);
  while (!operation->isDone()) co_await engine::NextFrame();
}

void SceneLoader::OnSceneLoaded(const std::string&) {
  engine::Engine::Current().time().SetTimeScale(1.0f);
  DidStartLevelLoad = false;
}

}  // namespace game
