#include "combat/hit_effect.h"

#include "platform/render/particle_system.h"

namespace game {

void HitEffect::Play(Color color) {
  if (FlashParticles)
    FlashParticles->main.startColor = Color(color.r, color.g, color.b, kFlashAlpha);
  if (!DebriParticles) return;
  DebriParticles->main.startColor = Color(color.r, color.g, color.b, 1);
  DebriParticles->Play();
}

}  // namespace game
