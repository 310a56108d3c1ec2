#pragma once

#include "platform/audio/audio_clip.h"

namespace engine {

// The game's five sounds, synthesised at start-up so that no sound files ship.
struct StandardSounds {
  AudioClipPtr clash;         // metal on metal: a parry
  AudioClipPtr impact;        // a blow landing on a body
  AudioClipPtr explode;       // a bomb going off
  AudioClipPtr shootArrow;    // a bow's twang and the arrow's whoosh
  AudioClipPtr collectMoney;  // coins chiming into the purse
};

// Deterministic: the same samples on every run. Each clip peaks at 0.9.
StandardSounds SynthesiseStandardSounds(int sampleRate);

AudioClip SynthesiseClash(int sampleRate);
AudioClip SynthesiseImpact(int sampleRate);
AudioClip SynthesiseExplosion(int sampleRate);
AudioClip SynthesiseBowShot(int sampleRate);
AudioClip SynthesiseCoins(int sampleRate);

}  // namespace engine
