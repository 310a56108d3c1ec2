#pragma once

#include "platform/engine/engine_system.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_clock.h"
#include "platform/tween/tween_handle.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Runs every tween on scaled time, after Update and the routines. Callbacks run inside
// AfterUpdate; a tween started from a callback first moves in the next frame.
class TweenSystem final : public EngineSystem {
 public:
  // The system of the current engine; null (after logging) when none is installed.
  static TweenSystem* Current();

  TweenSystem();

  // `target` (a scene object or component) ends the tween silently when it is destroyed;
  // null for tweens that touch no scene object.
  TweenHandle Start(const Object* target, float duration,
                    std::unique_ptr<TweenAnimation> animation);
  void KillAll();
  [[nodiscard]] int activeCount() const;

  void AfterUpdate(float delta) override;

 private:
  friend class TweenHandle;

  struct Tween {
    Tween(float duration, std::unique_ptr<TweenAnimation> animation)
        : clock(TweenTiming{duration}), animation(std::move(animation)) {}

    TweenClock clock;
    std::unique_ptr<TweenAnimation> animation;
    Ref<Object> target;
    Ref<Object> owner;
    bool hasTarget = false;
    bool hasOwner = false;
    bool paused = false;
    bool finished = false;  // completed or killed; freed once no callback of it is running
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };
  struct Slot {
    std::uint32_t generation = 1;
    std::optional<Tween> tween;  // empty when free
  };

  // The handle's tween while it is still to run.
  Tween* Find(const TweenHandle& handle);
  static Tween* Resolve(const TweenHandle& handle) {
    return handle.system_ ? handle.system_->Find(handle) : nullptr;
  }
  bool Alive(const Tween& tween) const;
  void Finish(std::uint32_t slot);
  void Advance(Tween& tween, float delta);

  // A deque, so that a tween stays where it is while a callback starts another.
  std::deque<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  bool updating_ = false;
};

}  // namespace engine

namespace engine {

// Starts a tween of one property of `target` from its value at the start to `to`.
template <class Value>
TweenHandle TweenProperty(const Object* target, float duration, std::function<Value()> get,
                          std::function<void(const Value&)> set, Value to) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return system->Start(
      target, duration,
      std::make_unique<PropertyAnimation<Value>>(std::move(get), std::move(set), std::move(to)));
}

}  // namespace engine
