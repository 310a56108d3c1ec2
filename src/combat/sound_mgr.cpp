/*
 * Turns a sound type into a clip and a volume and plays it through a single audio source.
 * BuildSoundMgr creates the object and fills in the clips; Awake finds the source and subscribes
 * to interface button presses, which then take the same path as direct calls. PlayOneShot reads
 * the saved sound setting on each call, so a change applies from the next sound.
 */
#include "combat/sound_mgr.h"

#include <array>

#include "data/enum_names.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/engine/scene.h"
#include "platform/ui/ui_system.h"
#include "save/save_mgr.h"

namespace game {
namespace {

struct Voice {
  // A pointer to member lets the constant table name a clip slot; the clip itself is read from the
  // manager when the sound plays.
  engine::AudioClipPtr SoundMgr::*clip;
  float volume;
};

// By SoundType value. The interface's own sounds sit under the fight's, and the button tick,
// heard on every press, quietest of all.
constexpr std::array<Voice, 11> kVoices{{
    {&SoundMgr::ClashSound, 0.25f},
    {&SoundMgr::ImpactSound, 0.75f},
    {&SoundMgr::ExplodeSound, 0.35f},
    {&SoundMgr::ShootArrowSound, 0.75f},
    {&SoundMgr::CollectMoneySound, 0.5f},
    {&SoundMgr::ThrowSound, 0.45f},
    {&SoundMgr::CollectHeartSound, 0.5f},
    {&SoundMgr::UpgradeSound, 0.45f},
    {&SoundMgr::ButtonSound, 0.3f},
    {&SoundMgr::WinSound, 0.5f},
    {&SoundMgr::LoseSound, 0.5f},
}};
// Checks the count only: the rows must also stay in enum order, since the type's value is the
// index.
static_assert(static_cast<int>(kVoices.size()) == EnumCount<SoundType>(),
              "every type has its voice");

}  // namespace

void SoundMgr::Awake() {
  AudioSource = gameObject().GetComponent<engine::AudioSource>();
  if (engine::UiSystem* ui = engine::UiSystem::Current()) {
    buttonClicked_ = ui->buttonClicked.Subscribe([this] { PlayOneShot(SoundType::Button); });
  }
}

void SoundMgr::PlayOneShot(SoundType type) {
  if (!SaveMgr::SaveData || !SaveMgr::SaveData->Sound) return;
  if (!IsDeclared(type) || !AudioSource) return;
  const Voice& voice = kVoices[static_cast<std::size_t>(type)];
  AudioSource->volume = voice.volume;
  AudioSource->PlayOneShot(this->*voice.clip);
}

SoundMgr& BuildSoundMgr(engine::Scene& scene, const engine::StandardSounds& sounds) {
  engine::GameObject& object = scene.CreateObject("SoundMgr");
  // Added before the manager, whose Awake looks for the source on this object; without one
  // PlayOneShot plays nothing.
  object.AddComponent<engine::AudioSource>();
  auto& manager = object.AddComponent<SoundMgr>();
  manager.ClashSound = sounds.clash;
  manager.ImpactSound = sounds.impact;
  manager.ExplodeSound = sounds.explode;
  manager.ShootArrowSound = sounds.shootArrow;
  manager.CollectMoneySound = sounds.collectMoney;
  manager.ThrowSound = sounds.throwBomb;
  manager.CollectHeartSound = sounds.collectHeart;
  manager.UpgradeSound = sounds.upgrade;
  manager.ButtonSound = sounds.button;
  manager.WinSound = sounds.win;
  manager.LoseSound = sounds.lose;
  return manager;
}

}  // namespace game
