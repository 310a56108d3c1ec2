#include "flow/scenes/pool_templates.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
namespace {

constexpr glm::vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kHeartRed{0.95f, 0.2f, 0.3f, 1.0f};

// A small physics pick-up: thrown by an impulse, it tumbles and lands.
engine::GameObject& PickUp(engine::Scene& templates, const char* name, engine::PrimitiveShape shape,
                           glm::vec3 size, glm::vec4 colour) {
  engine::GameObject& root = templates.CreateObject(name);
  root.AddComponent<engine::MeshRenderer>(shape, size, colour).material.EnableKeyword("_EMISSION");
  root.GetComponent<engine::MeshRenderer>()->material.SetColor("_EmissionColor", colour * 0.35f);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = 0.1f;
  root.AddComponent<engine::SphereCollider>().radius = 0.5f * size.x;
  return root;
}

engine::GameObject& Burst(engine::Scene& templates, const char* name, glm::vec4 colour, int count,
                          float speed) {
  engine::GameObject& root = templates.CreateObject(name);
  auto& particles = root.AddComponent<engine::ParticleSystem>();
  particles.main.startColor = colour;
  particles.main.count = count;
  particles.main.startSpeed = speed;
  particles.main.deactivateWhenDone = true;
  return root;
}

engine::GameObject& DamageText(engine::Scene& templates) {
  engine::GameObject& root = templates.CreateObject("DamageText");
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {240, 90};
  auto& text = root.AddComponent<engine::Text>();
  text.fontSize = 56;
  text.raycastTarget = false;
  return root;
}

engine::GameObject& Healthbar(engine::Scene& templates) {
  engine::GameObject& root = templates.CreateObject("Healthbar");
  root.AddComponent<engine::RectTransform>().sizeDelta = {160, 22};
  auto& back = root.AddComponent<engine::Image>();
  back.color = {0.1f, 0.1f, 0.12f, 0.8f};
  back.raycastTarget = false;
  return root;
}

}  // namespace

std::vector<Pool> PlaceInterfacePools(std::vector<Pool> pools, engine::Transform* interfaceParent) {
  for (Pool& pool : pools) {
    if (pool.tag == "DamageText" || pool.tag == "Healthbar") pool.parent = interfaceParent;
  }
  return pools;
}

std::vector<Pool> BuildPools(engine::Scene& templates) {
  engine::GameObject& coin =
      PickUp(templates, "Coin", engine::PrimitiveShape::kCylinder, {0.35f, 0.08f, 0.35f}, kGold);
  engine::GameObject& heart =
      PickUp(templates, "Heart", engine::PrimitiveShape::kSphere, {0.45f, 0.45f, 0.45f}, kHeartRed);
  return {
      {"Cash", &coin, 30, {}},
      {"Heart", &heart, 3, {}},
      {"DamageText", &DamageText(templates), 10, {}},
      {"HealEffect", &Burst(templates, "HealEffect", {0.3f, 1.0f, 0.45f, 1.0f}, 24, 3.0f), 2, {}},
      {"Healthbar", &Healthbar(templates), 8, {}},
      {"HitEffect", &Burst(templates, "HitEffect", {1, 1, 1, 1}, 18, 5.0f), 6, {}},
      {"YellowHit", &Burst(templates, "YellowHit", {1.0f, 0.9f, 0.2f, 1.0f}, 14, 6.0f), 6, {}},
  };
}

}  // namespace game
