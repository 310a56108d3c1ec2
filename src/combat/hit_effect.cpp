#include "combat/hit_effect.h"

#include "platform/render/particle_system.h"
#include "save/save_mgr.h"

namespace game {

void HitEffect::Play(Color bodyColour, Side struck) {
  const FeelSettings& feel = SaveMgr::Feel();
  const ThreatPalette* palette = ChosenThreatPalette(feel);
  const SparkLook look = palette ? StruckSpark(*palette, struck) : SparkLook{bodyColour, 1};
  const Color colour = look.colour;
  if (FlashParticles) {
    FlashParticles->main.startColor = Color(colour.r, colour.g, colour.b, kFlashAlpha);
  }
  if (!DebriParticles) return;
  if (!authoredSize_) authoredSize_ = DebriParticles->main.startSize;
  DebriParticles->main.startSize = *authoredSize_ * look.sizeScale;
  DebriParticles->main.startColor = Color(colour.r, colour.g, colour.b, 1);
  DebriParticles->Play(/*withChildren=*/!feel.ReducedMotion);
}

}  // namespace game
