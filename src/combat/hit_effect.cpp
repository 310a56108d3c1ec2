/*
 * Dresses a pooled burst for one blow and plays it. SpawnAt takes the object from the pool and
 * hands over to Play, which picks colour and size; if the pool gives nothing, or an object without
 * this component, no burst is shown.
 */
#include "combat/hit_effect.h"

#include "core/object_pooler.h"
#include "platform/engine/game_object.h"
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
  // Read once per object: a reused burst still carries its last scale, so at a scale of 1.5 the
  // second burst would otherwise start from 1.5 and reach 2.25.
  if (!authoredSize_) authoredSize_ = DebriParticles->main.startSize;
  DebriParticles->main.startSize = *authoredSize_ * look.sizeScale;
  DebriParticles->main.startColor = Color(colour.r, colour.g, colour.b, 1);
  DebriParticles->Play(/*withChildren=*/!feel.ReducedMotion);
}

void HitEffect::SpawnAt(glm::vec3 at, Color bodyColour, Side struck) {
  engine::GameObject* spawned =
      ObjectPooler::Instance().SpawnFromPool("HitEffect", at, glm::quat(1, 0, 0, 0));
  if (auto* effect = spawned ? spawned->GetComponent<HitEffect>() : nullptr) {
    effect->Play(bodyColour, struck);
  }
}

}  // namespace game
