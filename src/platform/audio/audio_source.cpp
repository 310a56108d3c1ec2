/*
 * Finds the audio system through the current engine and hands one-shots to its device; with no
 * engine or system, the sound is dropped.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"

namespace engine {

AudioSystem* AudioSystem::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) const {
  if (AudioSystem* system = AudioSystem::Find()) system->device().Play(clip, volume * volumeScale);
}

}  // namespace engine
