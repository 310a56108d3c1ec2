/*
 * Builds a root above the fighter with one particle burst per colour as its children, set in a
 * row, and hands it back switched off.
 */
#include "flow/scenes/confetti.h"

#include <array>

#include "platform/engine/scene.h"
#include "platform/render/particle_system.h"

namespace game {
namespace {

constexpr std::array<glm::vec4, 5> kColours{{{1.0f, 0.8f, 0.12f, 1},
                                             {0.22f, 0.83f, 0.33f, 1},
                                             {0.18f, 0.6f, 1.0f, 1},
                                             {1.0f, 0.37f, 0.66f, 1},
                                             {0.6f, 0.36f, 1.0f, 1}}};
constexpr float kSpread = 1.6f;

}  // namespace

engine::GameObject& BuildConfetti(engine::Scene& scene, engine::Transform& fighter) {
  engine::GameObject& root = scene.CreateObject("Confetti");
  root.transform().SetParent(&fighter, false);
  root.transform().SetLocalPosition({0, 3, 0});
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    engine::GameObject& burst = scene.CreateObject("ConfettiBurst");
    burst.transform().SetParent(&root.transform(), false);
    // Centres the row on the root: the 2 is the middle index of five colours, so the bursts stand
    // at -3.2, -1.6, 0, 1.6 and 3.2. Another number of colours needs another middle.
    const float across = (static_cast<float>(i) - 2) * kSpread;
    burst.transform().SetLocalPosition({0, 0, across});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.main.startColor = kColours[i];
    particles.main.count = 40;
    particles.main.startSpeed = 9;
    particles.main.startLifetime = 2.2f;
    particles.main.startSize = 0.22f;
    particles.main.gravityModifier = 0.35f;
    particles.main.drag = 1.2f;
  }
  // Switching off the root alone holds back every burst, since they are its children.
  root.SetActive(false);
  return root;
}

}  // namespace game
