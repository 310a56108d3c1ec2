// The fighter's health, armour, disarm rolls and death.
#include <algorithm>
#include <vector>

#include "combat/body_parts.h"
#include "combat/effect_mgr.h"
#include "combat/final_blow.h"
#include "combat/hit_effect.h"
#include "combat/player_controller.h"
#include "combat/player_movement.h"
#include "combat/round_half_even.h"
#include "combat/sound_mgr.h"
#include "combat/time_warp.h"
#include "core/object_pooler.h"
#include "data/db_mgr.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "save/save_mgr.h"
#include "ui/damage_text_ui.h"
#include "ui/ui_healthbar.h"

namespace game {
namespace {

constexpr float kHitShakeSeconds = 0.4f;
constexpr float kHitShakeStrength = 2.5f;
constexpr float kArmorShare = 0.5f;  // of a hit that armour absorbs
constexpr float kFirstDisarmBonus = 0.5f;
constexpr float kDisarmChancePerPowerUp = 0.05f;
constexpr float kDeathImpulse = 25;

// Falls back to the palette's first entry when no save is loaded, and to white when the index lies
// outside the palette, which covers an empty palette too.
Color BodyColor() {
  const std::vector<Color>& palette = DbMgr::Instance().Tables().PlayerColorDb.Data;
  const int index = SaveMgr::SaveData ? SaveMgr::SaveData->CurrentColor : 0;
  return index >= 0 && index < static_cast<int>(palette.size()) ? palette[index]
                                                                : Color(1, 1, 1, 1);
}

void ShakeCamera(float seconds, float strength) {
  if (CameraController* camera = GameManager::Instance().CameraController.get()) {
    camera->Shake(seconds, strength);
  }
}

}  // namespace

// Rolls against 0.05 per disarm power-up; a higher modifier makes success rarer. With Disarm at 2
// and a modifier of 0, a draw up to 0.1 succeeds, but on the first roll the bonus turns the
// modifier into -0.5 and a draw up to 0.6 does. The bonus is spent whether or not that roll
// succeeds; without a power-up the method returns before touching it.
bool PlayerController::GetDisarmChance(float modifier) {
  if (Disarm <= 0) return false;
  if (!FirstDisarm) {
    FirstDisarm = true;
    modifier -= kFirstDisarmBonus;
  }
  const float u = engine::Random::Shared().Value();
  return modifier + u <= kDisarmChancePerPowerUp * static_cast<float>(Disarm);
}

const char* DamageSourceName(DamageSource source) {
  switch (source) {
    case DamageSource::Melee:
      return "melee";
    case DamageSource::Arrow:
      return "arrow";
    case DamageSource::Bomb:
      return "bomb";
    case DamageSource::Flyer:
      return "flyer";
  }
  return "unknown";
}

// Armour of at least 1 takes the hit alone, otherwise health does. A hit during a transition or
// while the component is disabled is dropped before it can reset the combo. Death is only noted in
// the health branch and carried out once the trace, number, bar and hit-stop are done.
void PlayerController::TakeDamage(int amount, DamageSource by) {
  GameManager& manager = GameManager::Instance();
  if (manager.InTransition || !enabled()) return;
  manager.HitCombo = 0;
  SoundMgr::Instance().PlayOneShot(SoundType::Impact);
  ShakeCamera(kHitShakeSeconds, kHitShakeStrength);

  int shown = amount;
  bool dies = false;
  if (CurrentArmor >= 1) {
    // Armour takes the whole hit at half strength; it may fall below 0, health is untouched.
    shown = RoundHalfEven(static_cast<float>(amount) * kArmorShare);
    // With 5 armour a hit of 7 costs 3.5 rounded to 4, leaving 1, which still holds; with 2 armour
    // it leaves -2 and the plate breaks. A hit of 1 halves to 0.5, rounds to 0 and costs nothing.
    CurrentArmor -= shown;
    if (CurrentArmor < 1) {
      if (PlayerSkin && PlayerSkin->Armor) PlayerSkin->Armor->SetActive(false);
      SaveMgr::SaveData->CurrentArmor = 0;
      SaveMgr::Save();
    } else {
      EffectMgr::HapticVibrate(VibrateType::Heavy);
    }
    if (Healthbar) Healthbar->UpdateArmorFill(ArmorPercent());
  } else {
    StartRoutine(DamageFlash(skinRenderers_));
    CurrentHealth -= amount;
    dies = CurrentHealth < 1;
    if (!dies) EffectMgr::HapticVibrate(VibrateType::Medium);
    if (Healthbar) Healthbar->UpdateFill(HealthPercent());
  }
  // Described only when a trace takes it: the fighter is hit all through a fight.
  engine::Trace::Record("PlayerDamaged", [&] {
    // The amount is the raw one, not the halved number shown for an armoured hit; health and
    // armour are the values after the hit and can be negative.
    return nlohmann::ordered_json{{"amount", amount},
                                  {"by", DamageSourceName(by)},
                                  {"health", CurrentHealth},
                                  {"armor", CurrentArmor}};
  });
  ShowDamageNumber(shown, Healthbar.get(), transform());
  ShowHealthbar();
  StartHideHealthbar();
  TimeWarp::HitStop(dies);
  // Last: losing the run disables this component and ends the fight.
  if (dies) Death();
}

void PlayerController::ShowHitBurst(glm::vec3 at) const {
  HitEffect::SpawnAt(at, BodyColor(), Side::Fighter);
}

void PlayerController::Heal(int amount) {
  ObjectPooler::Instance().SpawnFromPool("HealEffect", transform().position(),
                                         glm::quat(1, 0, 0, 0));
  CurrentHealth = std::clamp(CurrentHealth + amount, 0, MaxHealth);
  if (Healthbar) Healthbar->UpdateFill(HealthPercent());
  // No hide is scheduled here; one still pending from an earlier hit runs on and can fade the bar.
  ShowHealthbar();
}

// Armour left at -2 by the breaking hit is raised to 0 first, so a plate of 10 gives 10 and not 8,
// up to MaxArmor.
void PlayerController::GiveArmor(int amount) {
  if (PlayerSkin && PlayerSkin->Armor) PlayerSkin->Armor->SetActive(true);
  // Broken armour counts as none: a fresh plate gives its full amount.
  CurrentArmor = std::clamp(std::max(0, CurrentArmor) + amount, 0, MaxArmor);
  if (Healthbar) Healthbar->UpdateArmorFill(ArmorPercent());
  ShowHealthbar();
}

void PlayerController::Death() {
  if (IsDead) return;
  IsDead = true;
  if (Collider) Collider->SetEnabled(false);
  if (Rb) {
    // Constraints come off first, so none of them holds the body back when the impulse throws it
    // toward -x.
    Rb->RemoveAllConstraints();
    Rb->AddForce(glm::vec3(-kDeathImpulse, 0, 0), engine::ForceMode::Impulse);
  }
  if (Tip) Tip->gameObject().SetActive(false);
  if (PlayerMovement) PlayerMovement->SetEnabled(false);
  EffectMgr::Vibrate();
  GameManager& manager = GameManager::Instance();
  if (CameraController* camera = manager.CameraController.get()) camera->RemoveAllTargets();
  FinalBlow::Instance().Play(transform());  // the run's end lands as hard as a chapter's
  manager.Lose();
}

}  // namespace game
