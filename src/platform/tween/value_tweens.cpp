#include "platform/tween/value_tweens.h"

#include "platform/tween/tween_system.h"

namespace engine {
namespace {

template <class Value>
TweenHandle TweenNumber(Value from, Value to, float duration, std::function<void(Value)> onValue) {
  auto current = std::make_shared<Value>(from);
  return TweenProperty<Value>(
      nullptr, duration, [current] { return *current; },
      [current, onValue = std::move(onValue)](const Value& value) {
        *current = value;
        if (onValue) onValue(value);
      },
      to);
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
