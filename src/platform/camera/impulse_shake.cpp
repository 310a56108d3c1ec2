/*
 * Turns a list of timed impulses into one camera displacement. Add and Shake append impulses,
 * Advance ages them and moves the shared noise clock, and Offset sums the velocities, each scaled
 * by its envelope, before multiplying by one noise sample per axis.
 */
#include "platform/camera/impulse_shake.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sums of sines at unrelated frequencies: smooth, never repeating in a shake's length, in [-1, 1].
float Noise(float t, float phase) {
  return 0.5f * std::sin(t * 37.0f + phase) + 0.3f * std::sin(t * 61.3f + phase * 1.7f) +
         0.2f * std::sin(t * 97.1f + phase * 2.9f);
}

}  // namespace

void ImpulseShake::Add(glm::vec3 velocity, float sustain, float decay) {
  impulses_.push_back({velocity, std::max(0.0f, sustain), std::max(0.0f, decay)});
}

void ImpulseShake::Shake(float duration, float strength) {
  Add(glm::vec3(strength), duration / 2, duration / 2);
}

float ImpulseShake::Envelope(float age, float sustain, float decay) {
  if (age < 0) return 0;
  if (age <= sustain) return 1;
  if (decay <= 0 || age >= sustain + decay) return 0;
  // A smoothstep turned upside down, flat at both ends so the shake fades without a jerk: halfway
  // through the decay t is 0.5 and the result is 1 - 0.25 * 2 = 0.5.
  const float t = (age - sustain) / decay;
  return 1 - t * t * (3 - 2 * t);
}

void ImpulseShake::Advance(float delta) {
  clock_ += delta;
  for (Impulse& impulse : impulses_) impulse.age += delta;
  std::erase_if(impulses_, [](const Impulse& impulse) {
    return impulse.age >= impulse.sustain + impulse.decay;
  });
}

glm::vec3 ImpulseShake::Offset() const {
  const glm::vec3 signal(Noise(clock_, 0.0f), Noise(clock_, 2.1f), Noise(clock_, 4.2f));
  glm::vec3 offset(0);
  for (const Impulse& impulse : impulses_) {
    offset += impulse.velocity * Envelope(impulse.age, impulse.sustain, impulse.decay);
  }
  return offset * signal * kSignalAmplitude;
}

}  // namespace engine
