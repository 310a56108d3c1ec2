#pragma once

#include "platform/tween/easing.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;
class TweenSystem;

// Names one tween. Every call on an empty handle, or on one whose tween has completed, was
// killed or lost its target, does nothing; copies name the same tween.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Chain these right after starting the tween, before its first frame.
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetLoopsYoyo();  // forth and back forever; never completes
  // Dies silently with `owner`, for tweens whose callbacks reach into it.
  TweenHandle& SetOwner(const Object& owner);

  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

  void Pause();
  void Play();
  // Stops where it is: no completion callback, no jump to the end.
  void Kill();

  // Still to run (possibly paused).
  [[nodiscard]] bool IsActive() const;
  // Active and not paused.
  [[nodiscard]] bool IsPlaying() const;

 private:
  friend class TweenSystem;
  TweenHandle(TweenSystem* system, std::uint32_t slot, std::uint32_t generation)
      : system_(system), slot_(slot), generation_(generation) {}

  TweenSystem* system_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
