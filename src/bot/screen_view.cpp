#include "bot/screen_view.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"

namespace bot {
namespace {

// What flies at the fighter, by the start of its object's name.
constexpr std::array<std::string_view, 2> kMissileNames = {"Arrow", "Bomb"};

constexpr std::string_view kHealthBarName = "Healthbar";
constexpr std::string_view kGlintName = "Glint";  // the star on a blade about to swing
constexpr float kBarSideways = 60;  // pixels between a body's middle and its bar's, at most
constexpr float kBarAbove = 260;

// Where the open play area is looked for, as fractions of the window, lower middle first.
constexpr std::array<glm::vec2, 6> kOpenAreaCandidates = {
    {{0.5f, 0.26f}, {0.5f, 0.18f}, {0.3f, 0.26f}, {0.7f, 0.26f}, {0.5f, 0.4f}, {0.5f, 0.6f}}};

// Where `world` is drawn; empty behind the camera, and off the window unless `beyondEdges`
// (a weapon swung past the edge is still held).
std::optional<glm::vec2> Project(const engine::Camera& camera, glm::vec3 world, glm::vec2 size,
                                 bool beyondEdges = false) {
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  if (screen.z <= 0) return std::nullopt;
  const bool inside = screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
  if (!inside && !beyondEdges) return std::nullopt;
  return glm::vec2(screen);
}

const engine::GameObject* FindActive(const engine::GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (const engine::Transform* child : object.transform().children()) {
    if (const auto* found = FindActive(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// The middle of a body: its shell collider's centre, else its root.
glm::vec3 BodyCentre(const engine::GameObject& root) {
  if (const auto* shell = root.GetComponent<engine::CapsuleCollider>()) {
    return root.transform().TransformPoint(shell->center);
  }
  return root.transform().position();
}

// The floating health bars shown over fighters are gathered in window pixels: each follows its
// body a little above it, and an enemy's goes when it dies.
void NoteHealthBar(const engine::GameObject& object, std::vector<glm::vec2>& bars) {
  if (object.name().starts_with(kHealthBarName)) {
    bars.push_back(glm::vec2(object.transform().position()));
  }
}

// A bar shown just above a body, as far as `body` is from it; empty when the bar is not over it.
std::optional<float> BarDistance(glm::vec2 body, glm::vec2 bar) {
  if (std::abs(bar.x - body.x) >= kBarSideways || bar.y <= body.y || bar.y - body.y >= kBarAbove) {
    return std::nullopt;
  }
  return glm::distance(body, bar);
}

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The texts written on a button, in the order of its hierarchy, as the player reads them.
void TextsOn(const engine::GameObject& object, std::vector<std::string>& texts) {
  if (!object.activeInHierarchy()) return;
  if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled()) {
    if (!text->text.empty()) texts.push_back(UpperCase(text->text));
  }
  for (const engine::Transform* child : object.transform().children()) {
    TextsOn(child->gameObject(), texts);
  }
}

// The control a press at `point` reaches, found as the event system finds it.
engine::PointerTarget* PressHandlerAt(const engine::UiTree& tree, glm::vec2 point) {
  const std::vector<engine::RaycastHit> hits = tree.Raycast(point);
  if (hits.empty()) return nullptr;
  for (engine::Transform* t = &hits.front().gameObject->transform(); t; t = t->parent()) {
    for (engine::PointerTarget* target : t->gameObject().GetComponents<engine::PointerTarget>()) {
      if (target->enabled() && target->HandlesPress()) return target;
    }
  }
  return nullptr;
}

void LookAtWorld(engine::Engine& engine, const engine::Camera& camera, ScreenView& view) {
  engine::Scene& scene = engine.activeScene();
  if (const engine::GameObject* player = scene.FindWithTag("Player")) {
    view.fighter = Project(camera, BodyCentre(*player), view.screenSize);
    if (const engine::GameObject* tip = FindActive(*player, "Tip")) {
      view.fighterTip = Project(camera, tip->transform().position(), view.screenSize, true);
    }
  }
  // One walk of the game scene reads the bodies, the missiles and the bars shown over them.
  std::vector<glm::vec2> bars;
  scene.VisitAll(false, [&](const engine::GameObject& object) {
    NoteHealthBar(object, bars);
    if (object.CompareTag("Enemy") && !object.transform().parent()) {
      if (auto body = Project(camera, BodyCentre(object), view.screenSize)) {
        SeenEnemy enemy{{object.name(), *body}, std::nullopt, false};
        if (const engine::GameObject* tip = FindActive(object, "Tip")) {
          enemy.tip = Project(camera, tip->transform().position(), view.screenSize, true);
          enemy.glinting = FindActive(*tip, kGlintName) != nullptr;
        }
        view.enemies.push_back(std::move(enemy));
      }
      return true;
    }
    // A missile is its whole body: the arrowhead drawn on an arrow is no second one.
    for (std::string_view missile : kMissileNames) {
      if (object.transform().parent() || !object.name().starts_with(missile)) continue;
      if (auto at = Project(camera, object.transform().position(), view.screenSize)) {
        view.missiles.push_back({object.name(), *at});
      }
    }
    return true;
  });
  engine.persistentScene().VisitAll(false, [&bars](const engine::GameObject& object) {
    NoteHealthBar(object, bars);
    return true;
  });
  MarkStanding(view.fighter, bars, view.enemies);
}

void LookAtInterface(engine::Engine& engine, ScreenView& view) {
  view.interfaceSeen = true;
  std::array<engine::Scene*, 2> scenes = {&engine.activeScene(), &engine.persistentScene()};
  const engine::UiTree tree = engine::UiTree::Gather(scenes);
  for (engine::Selectable* selectable : tree.selectables()) {
    auto* button = dynamic_cast<engine::Button*>(selectable);
    if (!button) continue;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const engine::UiRect bounds = rect->ScreenBounds();
    const glm::vec2 centre(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    // Hidden under another panel, or off screen: a finger cannot reach it.
    if (PressHandlerAt(tree, centre) != button) continue;
    std::vector<std::string> texts;
    TextsOn(button->gameObject(), texts);
    std::string label = texts.empty() ? "" : texts.front();
    view.buttons.push_back({button->gameObject().name(), std::move(label), glm::round(centre),
                            button->IsInteractable(), std::move(texts)});
  }
  for (const engine::CanvasLayer& layer : tree.layers()) {
    for (const engine::UiElement& element : layer.elements) {
      const auto* text = dynamic_cast<const engine::Text*>(element.graphic);
      if (text && !text->text.empty()) {
        view.texts.push_back({text->gameObject().name(), UpperCase(text->text)});
      }
    }
  }
  for (glm::vec2 fraction : kOpenAreaCandidates) {
    const glm::vec2 point = glm::round(fraction * view.screenSize);
    if (!PressHandlerAt(tree, point)) {
      view.openArea = point;
      break;
    }
  }
}

}  // namespace

void MarkStanding(std::optional<glm::vec2> fighter, const std::vector<glm::vec2>& bars,
                  std::vector<SeenEnemy>& enemies) {
  for (glm::vec2 bar : bars) {
    const std::optional<float> own = fighter ? BarDistance(*fighter, bar) : std::nullopt;
    float best = own.value_or(std::numeric_limits<float>::max());
    SeenEnemy* owner = nullptr;
    for (SeenEnemy& enemy : enemies) {
      const std::optional<float> distance = BarDistance(enemy.body.screen, bar);
      if (distance && *distance < best) {
        best = *distance;
        owner = &enemy;
      }
    }
    if (owner) owner->standing = true;
  }
}

std::optional<int> ScreenView::NumberShown(std::string_view name) const {
  for (const SeenText& shown : texts) {
    if (shown.name != name) continue;
    if (const std::optional<int> number = LeadingNumber(shown.text)) return number;
  }
  return std::nullopt;
}

std::optional<int> LeadingNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, number).ec == std::errc()) return number;
  return std::nullopt;
}

bool ScreenView::Fighting() const {
  return fighterTip && std::ranges::any_of(enemies, &SeenEnemy::standing);
}

ScreenView LookAt(engine::Engine& engine, bool withInterface) {
  ScreenView view;
  if (const engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>()) {
    view.screenSize = ui->screenSize();
  }
  if (const engine::Camera* camera = engine::Camera::Main()) {
    LookAtWorld(engine, *camera, view);
  }
  if (withInterface) LookAtInterface(engine, view);
  return view;
}

}  // namespace bot
