#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/event.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace engine {

// The engine: time, scenes, the component lifecycle, routines, input and the plugged-in
// systems, advanced one frame at a time by Tick. One runs per process; the most recently
// constructed one is current (tests make their own).
//
// Frame order (Tick):
//  1. input is sampled;
//  2. fixed steps, as many as the scaled time owes (none at time scale 0): FixedUpdate, then
//     each system's FixedStep (physics step, contact callbacks);
//  3. Update;
//  4. routines whose wait is over;
//  5. systems' AfterUpdate (tweens, delayed calls);
//  6. systems' Animate (animation, then IK);
//  7. LateUpdate;
//  8. systems' AfterLateUpdate (camera rig);
//  9. systems' Render;
// 10. end-of-frame routines;
// 11. systems' EndOfFrame;
// 12. destroyed objects are freed;
// 13. a finished scene load replaces the scene: old objects destroyed, the new scene built
//     (create hooks), the loaded notification raised; Starts follow in the next frame.
// Pending Starts are flushed before passes 2, 3, 4, 7 and 10.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine& Current();
  [[nodiscard]] static Engine* TryCurrent();

  [[nodiscard]] Time& time() { return time_; }
  [[nodiscard]] Lifecycle& lifecycle() { return lifecycle_; }
  [[nodiscard]] RoutineScheduler& routines() { return routines_; }
  [[nodiscard]] SceneManager& scenes() { return scenes_; }
  [[nodiscard]] Input& input() { return input_; }

  [[nodiscard]] Scene& activeScene() { return scenes_.active(); }
  [[nodiscard]] Scene& persistentScene() { return scenes_.persistent(); }
  [[nodiscard]] Scene& templates() { return scenes_.templates(); }

  template <class S, class... Args>
  S& AddSystem(Args&&... args) {
    static_assert(std::is_base_of_v<EngineSystem, S>);
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S& added = *system;
    systems_.push_back({std::type_index(typeid(S)), std::move(system)});
    return added;
  }
  template <class S>
  [[nodiscard]] S* GetSystem() const {
    for (const auto& entry : systems_) {
      if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
    }
    return nullptr;
  }

  // Runs one frame that lasted `realSeconds` of wall time. A frame longer than the time's
  // maximum delta (one second) counts as that long, so a stall never makes the fixed steps
  // chase their own tail.
  void Tick(double realSeconds);

  // The one place the app's trips to the background are told: the window lost the focus or was
  // minimised (true), or is back (false). No frames run in between. Systems hear it first (the
  // sound goes quiet), then `applicationPause`'s subscribers. A call that changes nothing is
  // ignored.
  void SetApplicationPaused(bool paused);
  [[nodiscard]] bool applicationPaused() const { return applicationPaused_; }
  Event<bool> applicationPause;

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  template <class Hook>
  void ForEachSystem(Hook hook) {
    for (auto& entry : systems_) hook(*entry.system);
  }
  void RunFixedSteps();

  Engine* previous_;
  Time time_;
  RoutineScheduler routines_{time_};
  Lifecycle lifecycle_{routines_};
  Input input_;
  std::vector<SystemEntry> systems_;
  SceneManager scenes_;
  double fixedAccumulator_ = 0.0;
  bool applicationPaused_ = false;
};

// Conveniences over the current engine, for game code.
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject& object);
void Destroy(Component& component);
// A deep copy of `source` in the active scene (under `parent`, keeping the source's local
// placement); its create hooks have run when this returns.
GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& source, glm::vec3 position, glm::quat rotation);
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
  GameObject& copy = Instantiate(component.gameObject(), parent);
  // The matching component sits at the same position in the copy's list.
  const auto& sourceComponents = component.gameObject().components();
  for (std::size_t i = 0; i < sourceComponents.size(); ++i) {
    if (sourceComponents[i].get() == &component) {
      return static_cast<T&>(*copy.components()[i]);
    }
  }
  return *copy.GetComponent<T>();
}
// Brings a spent copy back as if it were a new copy of its template made by Instantiate: `object`,
// an inactive root kept for reuse, becomes the newest in its scene's order and in the per-frame
// passes, is placed, and then wakes, enables and starts afresh.
GameObject& Reissue(GameObject& object, glm::vec3 position, glm::quat rotation);
// Moves a root object into the persistent scene: it survives scene loads.
void DontDestroyOnLoad(GameObject& object);
// First component of type T on an active object, in the loaded scene then the persistent one.
template <class T>
T* FindObjectOfType() {
  Engine& engine = Engine::Current();
  if (T* found = engine.activeScene().FindObjectOfType<T>()) return found;
  return engine.persistentScene().FindObjectOfType<T>();
}
GameObject* FindWithTag(std::string_view tag);

}  // namespace engine
