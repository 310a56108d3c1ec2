#pragma once

#include <string>

#include "core/remembered_instances.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"

namespace game {

// A scene singleton: `Instance()` returns the scene's T, finding it among the active objects
// (the loaded scene, then the persistent one) or, failing that, creating an object named after
// T with a T on it. There is no duplicate detection and no survival across loads: after a
// reload the stored handle tests empty and the search runs again.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    Remember();
    if (!instance_) {
      instance_ = engine::FindObjectOfType<T>();
      if (!instance_) {
        engine::GameObject& object =
            engine::CreateGameObject(std::string(engine::SimpleTypeName<T>()));
        instance_ = &object.AddComponent<T>();
        engine::Log::Info("[Singleton] Missing Instance. Adding " +
                          std::string(engine::FullTypeName<T>()));
      }
    }
    return *instance_.get();
  }

  // True when a live instance is already known or can be found, without creating one.
  static bool Exists() {
    Remember();
    if (!instance_) instance_ = engine::FindObjectOfType<T>();
    return static_cast<bool>(instance_);
  }

 private:
  static void Remember() {
    [[maybe_unused]] static const bool added =
        (RememberedInstances::Add([] { instance_.Reset(); }), true);
  }

  static inline engine::Ref<T> instance_;
};

}  // namespace game
