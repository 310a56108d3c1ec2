/*
 * Drives a touch marker with two looks, one for pressed and one for lifted. DebugFinger sets it up
 * on waking, putting the chosen sprites on the objects its FingerPressManager refers to; the
 * manager then swaps those objects and moves the marker every frame.
 */
#include "ui/debug_finger.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

void ShowSprite(const engine::Ref<engine::GameObject>& look, const engine::Sprite& sprite) {
  if (!look) return;
  if (auto* image = look->GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace

void FingerPressManager::Update() {
  const engine::Input& input = engine::Engine::Current().input();
  const bool down = input.pointerHeld();
  if (fingerUp) fingerUp->SetActive(!down);
  if (fingerDown) fingerDown->SetActive(down);
  // Without a press the marker is not moved, so the lifted look stays at the last touched point.
  if (!down || !finger) return;
  auto* marker = finger->GetComponent<engine::RectTransform>();
  const engine::Transform* canvas = finger->transform().parent();
  if (!marker || !canvas) return;
  // The marker is anchored at the canvas's bottom-left corner, in canvas units.
  const float scale = canvas->localScale().x;
  // At a canvas scale of 2, a pointer at (600, 400) becomes (300, 200). A scale of zero is skipped
  // to avoid dividing by it.
  if (scale > 0) marker->SetAnchoredPosition(input.pointerPosition() / scale);
}

void DebugFinger::SetHand() {
  if (!Finger) return;
  // Visibility is applied before the checks below, so it takes effect even when there are no
  // sprites for the choice.
  Finger->SetActive(EnableFinger);
  const std::size_t choice = CurrentFinger == HandSprites::Pencil ? 1 : 0;
  if (choice >= FingerSprites.size()) return;
  const auto* manager = Finger->GetComponent<FingerPressManager>();
  if (!manager) return;
  ShowSprite(manager->fingerUp, FingerSprites[choice].FingerUp);
  ShowSprite(manager->fingerDown, FingerSprites[choice].FingerDown);
}

}  // namespace game
