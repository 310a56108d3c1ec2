#include "ui/pressable_buttons_trace.h"

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/trace.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace game {
namespace {

// Shown and letting the pointer through to it: every canvas above enabled, no canvas group
// above turning the pointer away.
bool ReachableByPointer(const engine::Button& button) {
  for (const engine::Transform* at = &button.transform(); at; at = at->parent()) {
    const engine::GameObject& object = at->gameObject();
    const auto* canvas = object.GetComponent<engine::Canvas>();
    if (canvas && !canvas->enabled()) return false;
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    if (group && !group->blocksRaycasts) return false;
  }
  return true;
}

// Nothing drawn over the button's centre takes the press first.
bool OnTop(const engine::Button& button, glm::vec2 centre) {
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!ui) return true;
  const std::vector<engine::RaycastHit> hits = ui->RaycastAll(centre);
  return !hits.empty() && hits.front().gameObject->transform().IsChildOf(button.transform());
}

// The texts shown on the button, joined by spaces ("x3 123").
std::string Label(const engine::Button& button) {
  std::string label;
  for (const engine::Text* text : button.gameObject().GetComponentsInChildren<engine::Text>()) {
    if (text->text.empty()) continue;
    if (!label.empty()) label += ' ';
    label += text->text;
  }
  return label;
}

}  // namespace

nlohmann::ordered_json PressableButtons() {
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  if (engine::UiSystem* ui = engine::UiSystem::Current()) ui->LayOutNow();
  for (engine::Button* button :
       engine::Engine::Current().activeScene().FindObjectsOfType<engine::Button>()) {
    if (!button->enabled() || !button->IsInteractable() || !ReachableByPointer(*button)) continue;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const engine::UiRect bounds = rect->ScreenBounds();
    if (!OnTop(*button, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2})) continue;
    buttons.push_back({{"name", button->gameObject().name()},
                       {"label", Label(*button)},
                       {"rect",
                        {std::lround(bounds.x), std::lround(bounds.y), std::lround(bounds.width),
                         std::lround(bounds.height)}}});
  }
  return buttons;
}

// A list is recorded once it has held still for a frame, so a button popping in is listed
// once, at its final size, rather than on every frame of its animation.
void PressableButtonsTrace::LateUpdate() {
  if (!engine::Trace::Wants("Buttons")) return;
  nlohmann::ordered_json now = PressableButtons();
  const bool settled = now == previous_;
  previous_ = now;
  if (!settled || now == recorded_) return;
  recorded_ = std::move(now);
  engine::Trace::Record("Buttons", {{"buttons", recorded_}});
}

}  // namespace game
