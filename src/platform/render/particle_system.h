#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_component.h"
#include "platform/render/render_frame.h"

namespace engine {

// The authored look of a burst.
struct ParticleBurstSettings {
  glm::vec4 startColor{1, 1, 1, 1};
  int count = 20;
  float startSpeed = 4;             // world units per second, the fastest particle
  float speedSpread = 0.6f;         // the slowest moves at startSpeed * (1 - speedSpread)
  float startLifetime = 0.6f;       // seconds, the longest-lived particle
  float startSize = 0.2f;           // world units across
  float gravityModifier = 1;        // times the world's gravity
  float drag = 2;                   // per second: bursts open fast and settle
  bool playOnAwake = true;          // plays each time the object becomes active
  bool deactivateWhenDone = false;  // a pooled effect frees itself for the next hand-out
};

// A burst of soft round particles thrown out in every direction from the object's position,
// simulated on game time in world space.
class ParticleSystem : public RenderComponent<ParticleSystem> {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleBurstSettings& settings) : main(settings) {}
  // A copy (a clone of a template) starts with no live particles.
  ParticleSystem(const ParticleSystem& other);

  ParticleBurstSettings main;

  // Emits a fresh burst (on the child systems too, by default), dropping any live particles.
  void Play(bool withChildren = true);
  // Removes every live particle (on the child systems too, by default).
  void Stop(bool withChildren = true);
  [[nodiscard]] bool isPlaying() const { return !particles_.empty(); }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }

  // Moves the particles on; returns true when this step finished the burst.
  bool Simulate(float delta);
  void AppendTo(RenderFrame& frame) const;

 protected:
  void OnEnable() override;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
  };
  float NextRandom();  // [0, 1)
  glm::vec3 RandomDirection();
  template <class Action>
  void ForSelfAndChildren(bool withChildren, Action action);

  std::vector<Particle> particles_;
  std::uint32_t randomState_ = 0x9e3779b9u;  // visual only: never touches the game's random
};

}  // namespace engine
