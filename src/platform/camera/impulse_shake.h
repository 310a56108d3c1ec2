#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// Camera shake from impulses. Each impulse scales a smooth noise signal by its velocity and an
// envelope: full strength for `sustain` seconds, then easing to nothing over `decay` seconds.
// Impulses add up. The signal moves the camera by up to kSignalAmplitude world units per unit of
// velocity on each axis.
class ImpulseShake {
 public:
  static constexpr float kSignalAmplitude = 0.1f;

  void Add(glm::vec3 velocity, float sustain, float decay);
  // The shake of a hit: velocity (s, s, s), sustained for half the duration, decaying over the
  // other half.
  void Shake(float duration, float strength);

  // Advances by `delta` seconds, dropping spent impulses.
  void Advance(float delta);
  // The camera's displacement now.
  [[nodiscard]] glm::vec3 Offset() const;
  [[nodiscard]] bool active() const { return !impulses_.empty(); }

  // 1 while sustained, easing to 0 over the decay, 0 after.
  [[nodiscard]] static float Envelope(float age, float sustain, float decay);

 private:
  struct Impulse {
    glm::vec3 velocity;
    float sustain;
    float decay;
    float age = 0;
  };
  std::vector<Impulse> impulses_;
  float clock_ = 0;  // drives the noise, so that successive shakes differ
};

}  // namespace engine
