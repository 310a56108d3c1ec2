#pragma once

#include "core/singleton.h"
#include "data/enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace engine {
class AudioSource;
class Scene;
struct StandardSounds;
}  // namespace engine

namespace game {

// Plays the game's sound effects, each at its fixed volume, through the one audio source on its
// object; silent while the player has switched sound off in the settings. Every interface
// button press ticks through it too.
class SoundMgr : public Singleton<SoundMgr> {
 public:
  engine::Ref<engine::AudioSource> AudioSource;  // taken from the own object on creation
  engine::AudioClipPtr ClashSound;
  engine::AudioClipPtr ImpactSound;
  engine::AudioClipPtr ExplodeSound;
  engine::AudioClipPtr ShootArrowSound;
  engine::AudioClipPtr CollectMoneySound;
  engine::AudioClipPtr ThrowSound;
  engine::AudioClipPtr CollectHeartSound;
  engine::AudioClipPtr UpgradeSound;
  engine::AudioClipPtr ButtonSound;
  engine::AudioClipPtr WinSound;
  engine::AudioClipPtr LoseSound;

  // Sets the source's volume for `type` and plays its clip once. A value the game does not name
  // plays nothing and leaves the volume as it was.
  void PlayOneShot(SoundType type);

 protected:
  void Awake() override;

 private:
  engine::Subscription buttonClicked_;
};

// The scene's "SoundMgr": an audio source and the game's clips.
SoundMgr& BuildSoundMgr(engine::Scene& scene, const engine::StandardSounds& sounds);

}  // namespace game
