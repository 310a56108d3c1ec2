#pragma once

#include "core/singleton.h"
#include "platform/engine/ref.h"

namespace engine {
class Transform;
}

namespace game {

// The kill that ends a chapter's last section (or wins a duel), and the fighter's own death,
// land in slow motion, the camera punching in on the body and easing back out. Reduced motion
// plays neither. Counted in real seconds: the slow motion itself must not stretch the beat.
// The screens that follow wait in game time, so the beat delays them by its real length less
// the game time it lets pass (under 0.4 s) and shortens none of their timings.
class FinalBlow : public Singleton<FinalBlow> {
 public:
  static constexpr float kSlowScale = 0.25f;
  static constexpr float kSlowSeconds = 0.45f;  // held at kSlowScale
  static constexpr float kEaseSeconds = 0.35f;  // then eased back to full speed
  // The punch-in eases in over this share of the beat and back out over the rest.
  static constexpr float kPunchInShare = 0.3f;

  // Plays the beat on `body`, the one the last blow killed.
  void Play(engine::Transform& body);

 protected:
  void Update() override;

 private:
  void Stop();

  bool playing_ = false;
  double startedAt_ = 0;  // unscaled seconds
  engine::Ref<engine::Transform> body_;
};

}  // namespace game
