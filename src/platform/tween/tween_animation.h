#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/recycled_blocks.h"

namespace engine {

// What a tween changes: it takes its start values when the tween starts (after any delay) and
// then writes the value at each eased progress in [0,1] (1 is exactly the end value).
class TweenAnimation {
 public:
  virtual ~TweenAnimation() = default;
  // Tweens start and end all through play: their animations' memory is recycled.
  static void* operator new(std::size_t size) { return TakeRecycledBlock(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    GiveBackRecycledBlock(block, size);
  }
  virtual void Begin() = 0;
  virtual void Apply(float progress) = 0;
};

inline float Interpolate(float from, float to, float t) {
  return from + (to - from) * t;
}
inline glm::vec3 Interpolate(glm::vec3 from, glm::vec3 to, float t) {
  return from + (to - from) * t;
}
inline glm::vec4 Interpolate(glm::vec4 from, glm::vec4 to, float t) {
  return from + (to - from) * t;
}
// The short way round, as turning to a target orientation should.
inline glm::quat Interpolate(glm::quat from, glm::quat to, float t) {
  return t >= 1.0f ? to : glm::slerp(from, to, t);
}
// Whole steps on the way; the end value exactly at the end.
inline int Interpolate(int from, int to, float t) {
  return t >= 1.0f ? to : from + static_cast<int>(std::lround(static_cast<double>(to - from) * t));
}

// A property read once at the start and written on every step.
template <class Value>
class PropertyAnimation final : public TweenAnimation {
 public:
  PropertyAnimation(std::function<Value()> get, std::function<void(const Value&)> set, Value to)
      : get_(std::move(get)), set_(std::move(set)), to_(std::move(to)) {}

  void Begin() override { from_ = get_(); }
  void Apply(float progress) override { set_(Interpolate(from_, to_, progress)); }

 private:
  std::function<Value()> get_;
  std::function<void(const Value&)> set_;
  Value from_{};
  Value to_;
};

}  // namespace engine
