#pragma once

#include "platform/tween/tween_handle.h"

#include <functional>

namespace engine {

// Tweens of a plain number, handed to `onValue` on every step (the end value last). They touch
// no scene object: give them an owner (SetOwner) when `onValue` reaches into one.
TweenHandle TweenFloat(float from, float to, float duration, std::function<void(float)> onValue);
// Whole numbers only; the last call gets exactly `to`.
TweenHandle TweenInt(int from, int to, float duration, std::function<void(int)> onValue);

// Every tween of the current engine, without completing any.
void KillAllTweens();

}  // namespace engine
