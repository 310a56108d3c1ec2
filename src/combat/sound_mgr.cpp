#include "combat/sound_mgr.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/engine/scene.h"
#include "save/save_mgr.h"

namespace game {
namespace {

struct Voice {
  engine::AudioClipPtr clip;
  float volume;
};

}  // namespace

void SoundMgr::Awake() {
  AudioSource = gameObject().GetComponent<engine::AudioSource>();
}

void SoundMgr::PlayOneShot(SoundType type) {
  if (!SaveMgr::SaveData || !SaveMgr::SaveData->Sound) return;
  Voice voice;
  switch (type) {
    case SoundType::Clash:
      voice = {ClashSound, 0.25f};
      break;
    case SoundType::Impact:
      voice = {ImpactSound, 0.75f};
      break;
    case SoundType::Explode:
      voice = {ExplodeSound, 0.35f};
      break;
    case SoundType::Shoot:
      voice = {ShootArrowSound, 0.75f};
      break;
    case SoundType::Money:
      voice = {CollectMoneySound, 0.5f};
      break;
    default:
      return;
  }
  if (!AudioSource) return;
  AudioSource->volume = voice.volume;
  AudioSource->PlayOneShot(voice.clip);
}

SoundMgr& BuildSoundMgr(engine::Scene& scene, const engine::StandardSounds& sounds) {
  engine::GameObject& object = scene.CreateObject("SoundMgr");
  object.AddComponent<engine::AudioSource>();
  auto& manager = object.AddComponent<SoundMgr>();
  manager.ClashSound = sounds.clash;
  manager.ImpactSound = sounds.impact;
  manager.ExplodeSound = sounds.explode;
  manager.ShootArrowSound = sounds.shootArrow;
  manager.CollectMoneySound = sounds.collectMoney;
  return manager;
}

}  // namespace game
