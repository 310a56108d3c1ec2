/*
 * Replaces the active scene, either at once through Load or after a countdown that EndOfFrame
 * advances; both end in Switch. pending_ holds the one load in flight and is null when there is
 * none, while active_ starts as an empty live scene, so it can be used before the first load.
 */
#include "platform/engine/scene_manager.h"

#include <cassert>

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"

namespace engine {

SceneManager::SceneManager(Lifecycle& lifecycle)
    : lifecycle_(lifecycle), active_(std::make_unique<Scene>("", Scene::Kind::Live)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
  return builders_.count(name) != 0;
}

void SceneManager::Load(const std::string& name) {
  pending_.reset();
  Switch(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return operation;
  }
  // A newer request replaces one still in flight, as the last word wins.
  pending_ = std::make_unique<PendingLoad>(PendingLoad{name, operation, kLoadFrames});
  return operation;
}

void SceneManager::EndOfFrame() {
  if (!pending_) return;
  PendingLoad& load = *pending_;
  if (load.framesLeft > 0) {
    // The new scene is ready once progress reports 0.9; it replaces the old one a frame later,
    // so that a loading screen gets to show the full bar.
    --load.framesLeft;
    // With kLoadFrames at 3, three calls report 0.3, 0.6 and 0.9, and the fourth switches.
    load.operation->SetProgress(0.9f * static_cast<float>(kLoadFrames - load.framesLeft) /
                                static_cast<float>(kLoadFrames));
    return;
  }
  // Taken out of pending_ first, so that a load requested by a builder or listener during Switch
  // is kept for the coming frames. The local also keeps alive the name that Switch takes by
  // reference.
  auto finished = std::move(pending_);
  Switch(finished->name);
  finished->operation->Complete();
}

void SceneManager::Switch(const std::string& name) {
  auto builder = builders_.find(name);
  assert(builder != builders_.end() && "scene not registered");
  sceneUnloading.Raise();
  for (GameObject* root : active_->Roots()) lifecycle_.Destroy(*root);
  lifecycle_.CollectDestroyed();

  // Made active before it is built, so a builder that asks for active() gets the new scene.
  active_ = std::make_unique<Scene>(name, Scene::Kind::Live);
  lifecycle_.BeginBatch();
  builder->second(*active_);
  lifecycle_.EndBatch();
  Trace::Record("SceneLoaded", {{"scene", name}});
  sceneLoaded.Raise(name);
}

// Template objects are not touched here; they go with templates_ itself.
void SceneManager::Shutdown() {
  pending_.reset();
  for (GameObject* root : active_->Roots()) lifecycle_.Destroy(*root);
  for (GameObject* root : persistent_.Roots()) lifecycle_.Destroy(*root);
  lifecycle_.CollectDestroyed();
}

}  // namespace engine
