/*
 * Animates plain numbers between two fixed ends and hands each step to a callback. The public
 * functions only fix the number type; a shared template wraps the ends and the callback in an
 * animation and starts it on the current tween system with a null owner.
 */
#include "platform/tween/value_tweens.h"

#include "platform/tween/tween_system.h"

namespace engine {
namespace {

// From a fixed start, which nothing else can move.
template <class Value>
class NumberAnimation final : public TweenAnimation {
 public:
  NumberAnimation(Value from, Value to, std::function<void(Value)> onValue)
      : from_(from), to_(to), onValue_(std::move(onValue)) {}

  // Nothing to read here, since the start value came with the constructor.
  void Begin() override {}
  void Apply(float progress) override {
    // An empty callback is skipped and the tween still runs its course.
    if (onValue_) onValue_(Interpolate(from_, to_, progress));
  }

 private:
  Value from_;
  Value to_;
  std::function<void(Value)> onValue_;
};

template <class Value>
TweenHandle TweenNumber(Value from, Value to, float duration, std::function<void(Value)> onValue) {
  TweenSystem* system = TweenSystem::Current();
  // Without a current system the caller gets an empty handle and onValue never runs.
  if (!system) return {};
  return system->Start(nullptr, duration,
                       std::make_unique<NumberAnimation<Value>>(from, to, std::move(onValue)));
}

}  // namespace

TweenHandle TweenFloat(float from, float to, float duration, std::function<void(float)> onValue) {
  return TweenNumber(from, to, duration, std::move(onValue));
}

TweenHandle TweenInt(int from, int to, float duration, std::function<void(int)> onValue) {
  return TweenNumber(from, to, duration, std::move(onValue));
}

void KillAllTweens() {
  if (TweenSystem* system = TweenSystem::Current()) system->KillAll();
}

}  // namespace engine
