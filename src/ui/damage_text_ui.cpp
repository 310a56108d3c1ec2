/*
 * Shows floating damage numbers taken from an object pool. ShowDamageNumber picks the place, a
 * health bar or the victim, and Show positions the text and starts its tweens; the end of the rise
 * deactivates the object.
 */
#include "ui/damage_text_ui.h"

#include <string>

#include "core/object_pooler.h"
#include "platform/engine/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/text.h"
#include "ui/game_camera_point.h"
#include "ui/ui_healthbar.h"

namespace game {
namespace {

constexpr float kAppearSeconds = 0.01f;
constexpr float kHeightFactor = 4;

}  // namespace

void DamageTextUI::Show(int amount, engine::Transform& target, bool convert) {
  if (!Text) return;
  // A pooled number handed out again while still rising starts over.
  appear_.Kill();
  fade_.Kill();
  rise_.Kill();
  // A reused text may have been left partly transparent, so its alpha is brought back to 1.
  appear_ = engine::TweenFade(*Text, 1, kAppearSeconds);
  Text->text = std::to_string(amount);
  if (convert) {
    const glm::vec3 at = target.position();
    // Height is scaled before projecting: a victim at y 1.5 gets its number where y 6 appears on
    // screen.
    transform().SetPosition(GameCameraScreenPoint({at.x, kHeightFactor * at.y, at.z}));
  } else {
    transform().SetPosition(target.position());
  }
  fade_ = engine::TweenFade(*Text, 0, kFadeSeconds);
  fade_.SetDelay(kFadeDelaySeconds);
  // The end point is derived from the current local position, so this must follow the placement
  // above.
  rise_ = engine::TweenLocalMoveY(transform(), transform().localPosition().y + kRise, kRiseSeconds);
  rise_.SetOwner(*this).OnComplete([this] { gameObject().SetActive(false); });
}

void ShowDamageNumber(int amount, const UIHealthbar* bar, engine::Transform& victim) {
  // The pose given here is a placeholder; Show sets the real position.
  engine::GameObject* spawned =
      ObjectPooler::Instance().SpawnFromPool("DamageText", glm::vec3(0), glm::quat(1, 0, 0, 0));
  auto* number = spawned ? spawned->GetComponent<DamageTextUI>() : nullptr;
  if (!number) return;
  if (bar && bar->Target) {
    number->Show(amount, bar->transform(), false);
  } else {
    number->Show(amount, victim, true);
  }
}

}  // namespace game
