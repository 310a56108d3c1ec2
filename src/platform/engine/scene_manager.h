#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/async_operation.h"
#include "platform/engine/event.h"
#include "platform/engine/scene.h"

namespace engine {

class Lifecycle;

// Scenes registered by name as builder functions. A load is asynchronous: its progress climbs
// to 0.9 over a few frames while the old scene keeps running, then at the end of a frame the old
// scene's objects are destroyed, the new scene is built (all its create hooks run before any
// Start) and `sceneLoaded` is raised.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr int kLoadFrames = 3;

  explicit SceneManager(Lifecycle& lifecycle);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  [[nodiscard]] bool IsRegistered(const std::string& name) const;

  // Replaces the active scene now (the first scene at start-up).
  void Load(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
  [[nodiscard]] bool loading() const { return pending_ != nullptr; }

  [[nodiscard]] Scene& active() { return *active_; }
  [[nodiscard]] Scene& persistent() { return persistent_; }
  [[nodiscard]] Scene& templates() { return templates_; }
  [[nodiscard]] const std::string& activeName() const { return active_->name(); }

  Event<const std::string&> sceneLoaded;
  // Raised just before the old scene's objects go, while they are still alive.
  Event<> sceneUnloading;

  // Advances a pending load; the switch happens here, at the end of the frame.
  void EndOfFrame();

  // Destroys every live object, persistent ones too (at shutdown).
  void Shutdown();

 private:
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesLeft;
  };
  void Switch(const std::string& name);

  Lifecycle& lifecycle_;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad", Scene::Kind::Persistent};
  Scene templates_{"Templates", Scene::Kind::Templates};
  std::unique_ptr<PendingLoad> pending_;
};

}  // namespace engine
