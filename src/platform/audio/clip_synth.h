#pragma once

#include "platform/audio/audio_clip.h"

namespace engine {

// The game's sounds, synthesised at start-up so that no sound files ship.
struct StandardSounds {
  AudioClipPtr clash;         // metal on metal: a parry
  AudioClipPtr impact;        // a blow landing on a body
  AudioClipPtr explode;       // a bomb going off
  AudioClipPtr shootArrow;    // a bow's twang and the arrow's whoosh
  AudioClipPtr collectMoney;  // coins chiming into the purse
  AudioClipPtr throwBomb;     // a bomb whooshing out of a thrower's hand
  AudioClipPtr collectHeart;  // a warm two-note chime: health taken
  AudioClipPtr upgrade;       // a quick rising arpeggio: something bought
  AudioClipPtr button;        // a soft tick under a finger
  AudioClipPtr win;           // a short fanfare
  AudioClipPtr lose;          // a falling, fading phrase
};

// Deterministic: the same samples on every run. Each clip peaks at 0.9 and starts and ends at
// silence.
StandardSounds SynthesiseStandardSounds(int sampleRate);
// The same clips by name, without samples, for a device that plays nothing: what the game asks
// to hear stays the same and costs nothing to make.
StandardSounds SilentStandardSounds(int sampleRate);

// The sounds of a fight.
AudioClip SynthesiseClash(int sampleRate);
AudioClip SynthesiseImpact(int sampleRate);
AudioClip SynthesiseExplosion(int sampleRate);
AudioClip SynthesiseBowShot(int sampleRate);
AudioClip SynthesiseThrow(int sampleRate);

// Rewards, the interface and the end of a fight.
AudioClip SynthesiseCoins(int sampleRate);
AudioClip SynthesiseHeart(int sampleRate);
AudioClip SynthesiseUpgrade(int sampleRate);
AudioClip SynthesiseButtonTick(int sampleRate);
AudioClip SynthesiseWinFanfare(int sampleRate);
AudioClip SynthesiseLosePhrase(int sampleRate);

}  // namespace engine
