#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "combat/threat_palette.h"
#include "data/records.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The pooled burst where a body was struck, tinted in the struck body's colour: solid debris,
// and a faint flash that plays with it as its child. The colour-blind palette tints it by the
// side struck instead, and reduced motion leaves the flash out.
class HitEffect : public engine::Component {
 public:
  static constexpr float kFlashAlpha = 0.35f;

  engine::Ref<engine::ParticleSystem> DebriParticles;
  engine::Ref<engine::ParticleSystem> FlashParticles;

  void Play(Color bodyColour, Side struck);

  // Takes a burst from the "HitEffect" pool at `at` and plays it.
  static void SpawnAt(glm::vec3 at, Color bodyColour, Side struck);

 private:
  // The pool's authored debris size, taken before the first burst rescales it.
  std::optional<float> authoredSize_;
};

}  // namespace game
