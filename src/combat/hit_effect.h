#pragma once

#include "data/records.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The pooled burst where a body was struck, tinted in the struck body's colour: solid debris,
// and a faint flash that plays with it as its child.
class HitEffect : public engine::Component {
 public:
  static constexpr float kFlashAlpha = 0.35f;

  engine::Ref<engine::ParticleSystem> DebriParticles;
  engine::Ref<engine::ParticleSystem> FlashParticles;

  void Play(Color color);
};

}  // namespace game
