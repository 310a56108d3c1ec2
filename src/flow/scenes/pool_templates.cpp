#include "flow/scenes/pool_templates.h"

#include "combat/collision_groups.h"
#include "combat/hit_effect.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/cash_collect.h"
#include "progression/heart_collect.h"
#include "ui/damage_text_ui.h"
#include "ui/ui_healthbar.h"

namespace game {
namespace {

constexpr glm::vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kHeartRed{0.95f, 0.2f, 0.3f, 1.0f};
// Pick-ups land on the stage and pass through fighters: a heart or coin flying into the
// fighter's chest must reach it rather than shove it along the stage.
constexpr std::uint32_t kPickUpGroup = 1u << 6;

// A small physics pick-up: thrown by an impulse, it tumbles and lands.
engine::GameObject& PickUp(engine::Scene& templates, const char* name, engine::PrimitiveShape shape,
                           glm::vec3 size, glm::vec4 colour) {
  engine::GameObject& root = templates.CreateObject(name);
  root.AddComponent<engine::MeshRenderer>(shape, size, colour).material.EnableKeyword("_EMISSION");
  root.GetComponent<engine::MeshRenderer>()->material.SetColor("_EmissionColor", colour * 0.35f);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = 1;  // the drop's impulses throw coins about 5 units per second, hearts 10
  auto& collider = root.AddComponent<engine::SphereCollider>();
  collider.radius = 0.5f * size.x;
  collider.collisionGroup = kPickUpGroup;
  collider.collisionMask = kStageGroup;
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

// The debris takes the struck body's colour; a faint, larger flash plays with it as its child.
engine::GameObject& HitBurst(engine::Scene& templates) {
  engine::GameObject& root = Burst(templates, "HitEffect", {1, 1, 1, 1}, 18, 5.0f);
  auto& debris = *root.GetComponent<engine::ParticleSystem>();
  debris.main.playOnAwake = false;  // played, tinted, by whoever struck
  engine::GameObject& flashObject = templates.CreateObject("Flash", &root.transform());
  auto& flash = flashObject.AddComponent<engine::ParticleSystem>();
  flash.main.playOnAwake = false;
  flash.main.count = 6;
  flash.main.startSpeed = 1.5f;
  flash.main.startSize = 0.9f;
  flash.main.startLifetime = 0.25f;
  flash.main.gravityModifier = 0;
  auto& effect = root.AddComponent<HitEffect>();
  effect.DebriParticles = &debris;
  effect.FlashParticles = &flash;
  return root;
}

// The number is placed where the victim's health bar is: it stands on the bar, its line a
// little above the bar's top edge (the bar is 40 units tall), so it never hides the bar.
engine::GameObject& DamageText(engine::Scene& templates) {
  constexpr glm::vec2 kSize{240, 108};
  constexpr float kAboveTheBar = 28;
  engine::GameObject& root = templates.CreateObject("DamageText");
  auto& rect = root.AddComponent<engine::RectTransform>();
  rect.sizeDelta = kSize;
  rect.pivot = {0.5f, 0};
  engine::GameObject& line = templates.CreateObject("Number", &root.transform());
  auto& lineRect = line.AddComponent<engine::RectTransform>();
  lineRect.Stretch();
  lineRect.SetOffsetMin({0, kAboveTheBar});
  auto& text = line.AddComponent<engine::Text>();
  text.fontSize = 64;
  text.outlineWidth = 6;
  text.color = {1, 1, 1, 0};  // invisible until shown
  text.raycastTarget = false;
  root.AddComponent<DamageTextUI>().Text = &text;
  return root;
}

engine::Image& FillImage(engine::Scene& templates, const char* name, engine::Transform& parent,
                         glm::vec4 colour, float fill) {
  engine::GameObject& object = templates.CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>().Stretch();
  auto& image = object.AddComponent<engine::Image>();
  image.color = colour;
  image.fillAmount = fill;
  image.raycastTarget = false;
  return image;
}

// Health on a wide row, armour on a thin row above it; each row is a dark track, the trailing
// fill and the fill itself, drawn in that order. Armour starts empty.
engine::GameObject& Healthbar(engine::Scene& templates) {
  constexpr glm::vec2 kSize{200, 40};
  constexpr float kArmorHeight = 14;
  constexpr glm::vec4 kTrack{0.1f, 0.1f, 0.12f, 0.85f};
  constexpr glm::vec4 kTrail{1, 1, 1, 0.9f};
  constexpr glm::vec4 kHealth{0.22f, 0.83f, 0.33f, 1};
  constexpr glm::vec4 kArmor{0.3f, 0.65f, 1, 1};
  engine::GameObject& root = templates.CreateObject("Healthbar");
  root.AddComponent<engine::RectTransform>().sizeDelta = kSize;
  root.AddComponent<engine::CanvasGroup>();
  auto& bar = root.AddComponent<UIHealthbar>();

  engine::GameObject& health = templates.CreateObject("Health", &root.transform());
  auto& healthRect = health.AddComponent<engine::RectTransform>();
  healthRect.SetAnchors({0, 0}, {1, 1});
  healthRect.SetOffsetMin({0, 0});
  healthRect.SetOffsetMax({0, -kArmorHeight});
  auto& healthTrack = health.AddComponent<engine::Image>();
  healthTrack.color = kTrack;
  healthTrack.raycastTarget = false;
  bar.FillDelay = &FillImage(templates, "FillDelay", health.transform(), kTrail, 1);
  bar.HealthFill = &FillImage(templates, "HealthFill", health.transform(), kHealth, 1);

  engine::GameObject& armor = templates.CreateObject("Armor", &root.transform());
  auto& armorRect = armor.AddComponent<engine::RectTransform>();
  armorRect.SetAnchors({0, 1}, {1, 1});
  armorRect.pivot = {0.5f, 1};
  armorRect.sizeDelta = {0, kArmorHeight};
  bar.ArmorFillDelay = &FillImage(templates, "ArmorFillDelay", armor.transform(), kTrail, 0);
  bar.ArmorHealthFill = &FillImage(templates, "ArmorHealthFill", armor.transform(), kArmor, 0);
  return root;
}

}  // namespace

std::vector<Pool> PlaceInterfacePools(std::vector<Pool> pools, engine::Transform* interfaceParent,
                                      engine::Transform* healthbarParent) {
  for (Pool& pool : pools) {
    if (pool.tag == "DamageText") pool.parent = interfaceParent;
    if (pool.tag == "Healthbar") pool.parent = healthbarParent;
  }
  return pools;
}

std::vector<Pool> BuildPools(engine::Scene& templates) {
  engine::GameObject& coin =
      PickUp(templates, "Coin", engine::PrimitiveShape::kCylinder, {0.35f, 0.08f, 0.35f}, kGold);
  coin.AddComponent<CashCollect>();
  engine::GameObject& heart =
      PickUp(templates, "Heart", engine::PrimitiveShape::kSphere, {0.45f, 0.45f, 0.45f}, kHeartRed);
  heart.AddComponent<HeartCollect>();
  return {
      {"Cash", &coin, 30, {}},
      {"Heart", &heart, 3, {}},
      {"DamageText", &DamageText(templates), 10, {}},
      {"HealEffect", &Burst(templates, "HealEffect", {0.3f, 1.0f, 0.45f, 1.0f}, 24, 3.0f), 2, {}},
      // The pool hands its bars out in turn, so it holds one for every fighter a chapter brings
      // (the longest sends 28 enemies): fewer, and the fighter's own bar is handed on to an
      // enemy mid-chapter.
      {"Healthbar", &Healthbar(templates), 32, {}},
      {"HitEffect", &HitBurst(templates), 6, {}},
      {"YellowHit", &Burst(templates, "YellowHit", {1.0f, 0.9f, 0.2f, 1.0f}, 14, 6.0f), 6, {}},
  };
}

}  // namespace game
