/*
 * Animates a health bar's fills, colours it for its side and hands bars out. CreateHealthbar takes
 * one of the fixed duel bars in PvP mode, or otherwise one from the pool, which it gives a target
 * to follow; either then gets its owner and palette. UpdateFill and UpdateArmorFill both run
 * through TweenPair, each with its own pair of tweens, so a change to armour does not stop a
 * health tween.
 */
#include "ui/ui_healthbar.h"

#include <algorithm>

#include "combat/player_controller.h"
#include "core/object_pooler.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"
#include "save/save_mgr.h"
#include "ui/game_camera_point.h"
#include "ui/ui_panel_game.h"

namespace game {

void UIHealthbar::UpdateFill(float newAmount) {
  engine::TweenHandle trail = TweenPair(health_, HealthFill.get(), FillDelay.get(), newAmount);
  // Tests the raw value, so a result such as -0.2 counts as empty too. The hide hangs on the trail
  // because that ends last: 0.15 s of delay plus 0.35 s, against 0.1 s for the fill.
  if (newAmount > 0) return;
  trail.SetOwner(*this).OnComplete([this] { gameObject().SetActive(false); });
}

void UIHealthbar::UpdateArmorFill(float newAmount) {
  TweenPair(armor_, ArmorHealthFill.get(), ArmorFillDelay.get(), newAmount);
}

engine::TweenHandle UIHealthbar::TweenPair(FillTweens& tweens, engine::Image* fill,
                                           engine::Image* trail, float amount) {
  const float shown = std::clamp(amount, 0.0f, 1.0f);
  // A hit landing before the last one's tweens end takes over from where they are.
  tweens.fill.Kill();
  tweens.trail.Kill();
  if (fill) tweens.fill = engine::TweenFill(*fill, shown, kFillSeconds);
  if (trail) {
    tweens.trail = engine::TweenFill(*trail, shown, kTrailSeconds);
    tweens.trail.SetDelay(kTrailDelaySeconds);
  }
  return tweens.trail;
}

engine::Image* UIHealthbar::Track() const {
  engine::Transform* parent = HealthFill ? HealthFill->transform().parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
}

void UIHealthbar::ShowPalette() {
  if (!HealthFill) return;
  engine::Image* track = Track();
  // Taken once only: a bar handed out again may still wear the colours of its last use, and
  // reading those would lose the authored look.
  if (!authored_) {
    authored_ = BarLook{HealthFill->color, track ? track->outlineColor : engine::colors::kClear,
                        track ? track->outlineWidth : 0};
  }
  const ThreatPalette* palette = ChosenThreatPalette(SaveMgr::Feel());
  const BarLook& look = palette ? SideBar(*palette, Owner) : *authored_;
  HealthFill->color = look.fill;
  if (!track) return;
  track->outlineColor = look.trackOutline;
  track->outlineWidth = look.trackOutlineWidth;
}

void UIHealthbar::FixedUpdate() {
  if (Target) transform().SetPosition(GameCameraScreenPoint(Target->position() + Offset));
}

UIHealthbar* UIPanelGame::CreateHealthbar(engine::Transform& target, glm::vec3 offset) {
  const Side owner =
      target.gameObject().GetComponent<PlayerController>() ? Side::Fighter : Side::Enemy;
  UIHealthbar* healthbar = nullptr;
  if (GameManager::PvpMode) {
    const UIPanelGame* hud = UIPanelGame::Instance();
    if (!hud) return nullptr;
    const game::DuelHealthbarUI& duel = hud->DuelHealthbarUI;
    healthbar = (owner == Side::Fighter ? duel.PlayerHealthbar : duel.EnemyHealthbar).get();
  } else {
    // The zero position is a placeholder; FixedUpdate moves the bar once Target is set.
    engine::GameObject* bar =
        ObjectPooler::Instance().SpawnFromPool("Healthbar", glm::vec3(0), glm::quat(1, 0, 0, 0));
    healthbar = bar ? bar->GetComponent<UIHealthbar>() : nullptr;
    if (!healthbar) return nullptr;
    healthbar->Target = &target;
    healthbar->Offset = offset;
  }
  if (!healthbar) return nullptr;
  // Owner comes first, since ShowPalette picks the side's look from it.
  healthbar->Owner = owner;
  healthbar->ShowPalette();
  return healthbar;
}

}  // namespace game
