/*
 * Simulates particle bursts on the CPU. Play fills a system's particle list, Simulate moves and
 * expires its entries, and AppendTo copies the survivors into the frame. Play and Stop can reach
 * systems down the hierarchy, while the other two handle only their own.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace engine {
namespace {

constexpr glm::vec3 kGravity{0, -9.81f, 0};

}  // namespace

// Only the settings are copied. The random state restarts from its default seed, so clones with
// equal settings throw identical first bursts.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : RenderComponent<ParticleSystem>(other), main(other.main) {}

void ParticleSystem::OnEnable() {
  RenderComponent<ParticleSystem>::OnEnable();
  if (main.playOnAwake) Play(false);
}

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  // Visited in place rather than gathered into a list: a burst goes off on every hit.
  gameObject().VisitHierarchy(false, [&action](const GameObject& object) {
    object.ForEachComponent<ParticleSystem>(action);
    return true;
  });
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    system.particles_.clear();
    const ParticleBurstSettings& settings = system.main;
    const glm::vec3 origin = system.transform().position();
    for (int i = 0; i < settings.count; ++i) {
      // With the defaults, speed falls between 1.6 and 4, and lifetime below between 0.36 and 0.6
      // seconds.
      const float speed = settings.startSpeed * (1 - settings.speedSpread * system.NextRandom());
      const float lifetime = settings.startLifetime * (0.6f + 0.4f * system.NextRandom());
      system.particles_.push_back({origin, system.RandomDirection() * speed, 0, lifetime});
    }
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// True only on the step that empties the list; an already empty system returns false, so a burst's
// end is reported once.
bool ParticleSystem::Simulate(float delta) {
  if (particles_.empty()) return false;
  const glm::vec3 gravity = kGravity * main.gravityModifier;
  // Exponential decay does not depend on step size: at drag 2, one 0.5 s step or two of 0.25 s
  // both leave about 37% of the speed.
  const float damping = std::exp(-main.drag * delta);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * damping + gravity * delta;
    particle.position += particle.velocity * delta;
    particle.age += delta;
  }
  // Expiring at age equal to lifetime keeps the survivors' age fraction in AppendTo below 1.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  return particles_.empty();
}

void ParticleSystem::AppendTo(RenderFrame& frame) const {
  const int layer = gameObject().layer();
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.lifetime;
    glm::vec4 color = main.startColor;
    // Fades slowly, then quickly: halfway through life, alpha is still 75% and size 70%.
    color.a *= 1 - t * t;
    frame.particles.push_back({particle.position, main.startSize * (1 - 0.6f * t), color, layer});
  }
}

float ParticleSystem::NextRandom() {
  // xorshift32: cheap, and the same burst every run.
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::RandomDirection() {
  // Uniform height plus uniform angle spreads directions evenly over the sphere, without bunching
  // at the poles.
  const float z = NextRandom() * 2 - 1;
  const float angle = NextRandom() * glm::two_pi<float>();
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace engine
