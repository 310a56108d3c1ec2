/*
 * Dresses the player's fighter from the saved record and works out its combat numbers. SetupPlayer
 * runs the sequence: subscribe to the level's events, build body, weapon and hat, compute the
 * stats, then apply the run's power-ups. The body comes first because weapon, hat and armour hang
 * on PlayerSkin. The Tip belongs to the fighter and moves from weapon to weapon, carrying the
 * collider, hit detector, trail and IK chain, so each swap has to detach it and attach it again.
 */
#include "combat/player_controller.h"

#include <algorithm>

#include "combat/body_parts.h"
#include "combat/collision_groups.h"
#include "combat/hit_detector.h"
#include "combat/player_movement.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/anim/ik_chain.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kGrowthScale = 1.15f;
constexpr int kDamagePerPowerUp = 2;
constexpr float kGoldPerPowerUp = 0.1f;
constexpr int kBaseDamage = 10;

const TemplateLibrary& Templates() {
  return *DbMgr::Instance().Templates;
}

// The super weapon's own template when the scene authored one, else the library's.
game::WeaponData* SuperWeaponTemplate() {
  if (engine::GameObject* authored = GameManager::Instance().SuperWeaponTemplate.get()) {
    if (auto* weapon = authored->GetComponent<game::WeaponData>()) return weapon;
  }
  return Templates().SuperWeapon.get();
}

}  // namespace

// A fraction despite the name: 50 of 100 gives 0.5. MaxHealth starts at 0, so UpdateStats has to
// run first.
float PlayerController::HealthPercent() const {
  return static_cast<float>(CurrentHealth) / static_cast<float>(MaxHealth);
}

float PlayerController::ArmorPercent() const {
  return static_cast<float>(CurrentArmor) / static_cast<float>(MaxArmor);
}

void PlayerController::SetupPlayer() {
  GameManager& manager = GameManager::Instance();
  subscriptions_.push_back(manager.OnTransitionStart.Subscribe([this] { ShowHealthbar(); }));
  subscriptions_.push_back(manager.OnTransitionStart.Subscribe([this] { OnTransitionStart(); }));
  subscriptions_.push_back(manager.OnTransitionEnd.Subscribe([this] { OnTransitionEnd(); }));
  subscriptions_.push_back(manager.OnSectionStart.Subscribe([this] { EnableWeapon(); }));
  subscriptions_.push_back(manager.OnSectionStart.Subscribe([this] { StartHideHealthbar(); }));
  subscriptions_.push_back(
      manager.OnWeaponCustomize.Subscribe([this](WeaponType type) { SwapWeapon(type); }));
  subscriptions_.push_back(
      manager.OnHatCustomize.Subscribe([this](HatTypes type) { SwapHat(type); }));
  subscriptions_.push_back(
      manager.OnClaimedSuperWeapon.Subscribe([this] { OnClaimSuperWeapon(); }));

  Collider = gameObject().GetComponent<engine::Collider>();
  Rb = gameObject().GetComponent<engine::Rigidbody>();
  // Must precede UpdateStats, which shows the armour on the body created here, and
  // ApplySavedPowerUps, which scales that body's weapon slot.
  CustomizePlayer();
  UpdateStats();
  SetupHealthbar();
  FirstDisarm = true;
  ApplySavedPowerUps();
  // Comes last and dresses the weapon a second time; growth survives because it sits on the slot,
  // not on the weapon.
  if (GameManager::SuperWeapon) OnClaimSuperWeapon();
}

void PlayerController::CustomizePlayer() {
  // Without a template PlayerSkin stays empty, and the later steps test for that.
  if (!SkinData) {
    engine::Log::Error("[PlayerController] The fighter has no body template");
    return;
  }
  PlayerSkin = &engine::Instantiate(*SkinData, Mesh.get());
  AssignBodyGroups(*PlayerSkin, kPlayerGroups);
  // Collected before SwitchColor, which tints exactly these renderers.
  skinRenderers_ = SkinRenderers(*PlayerSkin);
  if (FixedJoint) FixedJoint->SetConnectedBody(PelvisBody(*PlayerSkin));
  if (PlayerMovement) PlayerMovement->Setup(*this, LegBodies(*PlayerSkin));
  SwitchColor();
  SetupWeapon();
  SetupHat();
}

void PlayerController::SwitchColor() {
  const std::vector<Color>& palette = DbMgr::Instance().Tables().PlayerColorDb.Data;
  const int index = SaveMgr::SaveData->CurrentColor;
  // A palette of 8 colours accepts 0 to 7; -1 and 8 are refused.
  if (index < 0 || index >= static_cast<int>(palette.size())) {
    engine::Log::Warning("[PlayerController] Saved colour " + std::to_string(index) +
                         " is not in the palette; the body keeps its colour");
    return;
  }
  SetSkinColor(skinRenderers_, palette[static_cast<std::size_t>(index)]);
}

void PlayerController::SetupWeapon() {
  const WeaponType saved = SaveMgr::SaveData->CurrentWeapon;
  // A claimed super weapon takes precedence over the saved one.
  WeaponData = GameManager::SuperWeapon ? SuperWeaponTemplate() : Templates().FindWeapon(saved);
  if (!WeaponData || !PlayerSkin || !Tip) {
    // A saved weapon missing from the table leaves the fighter unarmed rather than crashing.
    engine::Log::Warning("[PlayerController] No weapon template for weapon type " +
                         std::to_string(static_cast<int>(saved)));
    return;
  }
  PlayerWeapon = &engine::Instantiate(*WeaponData, PlayerSkin->WeaponSlot.get());
  Tip->SetParent(PlayerWeapon->Tip.get());
  // Zeroed so that the tip sits exactly on the new weapon's own tip point, whatever offset it had
  // before.
  Tip->SetLocalPosition(glm::vec3(0));
  if (engine::IKChain* chain = TipChain()) {
    // The body's bones go in first, in their listed order, and the Tip closes the chain as its
    // end.
    for (const engine::Ref<engine::Transform>& bone : PlayerSkin->IKBones) {
      if (bone) chain->AddBone(*bone);
    }
    chain->AddBone(*Tip);
  }
}

void PlayerController::SetupHat() {
  // Removed before the lookup, so a hat type without a template leaves the head bare.
  if (Hat) engine::Destroy(*Hat);
  Hat = nullptr;
  const HatTypes saved = SaveMgr::SaveData->CurrentHat;
  HatData* hat = Templates().FindHat(saved);
  if (!hat || !PlayerSkin) {
    engine::Log::Warning("[PlayerController] No hat template for hat type " +
                         std::to_string(static_cast<int>(saved)));
    return;
  }
  Hat = &engine::Instantiate(hat->gameObject(), PlayerSkin->Head.get());
}

void PlayerController::SwapWeapon(WeaponType /*type*/) {
  // SetupWeapon adds the whole chain again, so bones left in it would be listed twice.
  if (engine::IKChain* chain = TipChain()) chain->ClearBones();
  // The Tip is a child of the old weapon and would be destroyed along with it; the fighter holds
  // it until SetupWeapon moves it on.
  if (Tip) Tip->SetParent(&transform());
  if (PlayerWeapon) engine::Destroy(PlayerWeapon->gameObject());
  PlayerWeapon = nullptr;
  SetupWeapon();
}

void PlayerController::SwapHat(HatTypes /*type*/) {
  SetupHat();
}

void PlayerController::OnClaimSuperWeapon() {
  if (auto* trail = Tip ? Tip->gameObject().GetComponent<engine::TrailRenderer>() : nullptr) {
    trail->startWidth = 1;
    trail->startColor = glm::vec4(1, 0, 0, 0.25f);
    trail->endColor = glm::vec4(1, 0, 0, 0.25f);
  }
  // The argument selects nothing: SetupWeapon goes by GameManager::SuperWeapon, which must already
  // be set for the super weapon to appear.
  SwapWeapon(WeaponType::None);
}

// Starts again from the saved record on each call, so repeated calls do not stack. With 3 damage
// upgrades and two Damage cards, BaseDamage is 13 and Damage 17.
void PlayerController::UpdateStats() {
  const SaveData& save = *SaveMgr::SaveData;
  MaxArmor = 100;
  MaxHealth = GameManager::Instance().PlayerMaxHealth;
  CurrentHealth = save.CurrentHealth;
  // A record written before broken armour was stored as 0 may hold a negative value.
  CurrentArmor = std::max(0, save.CurrentArmor);
  if (CurrentArmor > 0 && PlayerSkin && PlayerSkin->Armor) PlayerSkin->Armor->SetActive(true);
  BaseDamage = save.DamageUpgrade + kBaseDamage;
  // A record with no health left starts again at full health.
  if (CurrentHealth <= 0) CurrentHealth = MaxHealth;
  const auto damagePowerUps =
      std::count(save.CurrentPowerUps.begin(), save.CurrentPowerUps.end(), PowerUpTypes::Damage);
  Damage = BaseDamage + kDamagePerPowerUp * static_cast<int>(damagePowerUps);
  // Counted from the run's cards like the damage, so that an upgrade bought mid-run keeps the
  // gold-digger bonus; added one card at a time, as the cards were taken.
  CurrencyDrop = 1;
  for (PowerUpTypes type : save.CurrentPowerUps) {
    if (type == PowerUpTypes::GoldDigger) CurrencyDrop += kGoldPerPowerUp;
  }
  // The detector keeps its own copy of the number, so a change to Damage has no effect on blows
  // until it is handed over.
  UpdateDamage();
}

void PlayerController::UpdateDamage() {
  if (auto* detector = Tip ? Tip->gameObject().GetComponent<HitDetector>() : nullptr) {
    detector->Damage = Damage;
  }
}

// Growth compounds: two cards scale the slot by 1.15 * 1.15, about 1.32.
void PlayerController::GrowWeapon() {
  ++WeaponGrowth;
  if (PlayerSkin && PlayerSkin->WeaponSlot) {
    engine::Transform& slot = *PlayerSkin->WeaponSlot;
    slot.SetLocalScale(slot.localScale() * kGrowthScale);
  }
}

// Adds onto the current fields, unlike UpdateStats, so a second call would count each card twice.
// Three HeartDrop cards raise HeartChance by 0.15.
void PlayerController::ApplySavedPowerUps() {
  // Copied: a listener may change the saved list.
  const std::vector<PowerUpTypes> saved = SaveMgr::SaveData->CurrentPowerUps;
  for (PowerUpTypes type : saved) {
    switch (type) {
      case PowerUpTypes::GrowWeapon:
        GrowWeapon();
        break;
      case PowerUpTypes::HeartDrop:
        HeartChance += 0.05f;
        break;
      case PowerUpTypes::HeartHeal:
        HeartHeal += 5;
        break;
      case PowerUpTypes::PiercingDamage:
        ++PiercingDamage;
        break;
      case PowerUpTypes::BigHead:
        ++BigHead;
        break;
      case PowerUpTypes::DisarmChance:
        ++Disarm;
        break;
      // Damage and gold are counted by UpdateStats; healing and armour live on in the saved
      // numbers.
      case PowerUpTypes::Healing:
      case PowerUpTypes::Damage:
      case PowerUpTypes::GoldDigger:
      case PowerUpTypes::Armor:
        break;
    }
  }
  GameManager& manager = GameManager::Instance();
  // Raised in a second pass, so that listeners find the totals of all the saved cards, not a
  // partial sum.
  for (PowerUpTypes type : saved) manager.OnPowerUpSelected.Raise(type);
}

// Without a Follower the fighter's own depth stands in.
float PlayerController::BladeDepth() const {
  return Follower ? Follower->position().z : transform().position().z;
}

engine::Collider* PlayerController::TipCollider() const {
  return Tip ? Tip->gameObject().GetComponent<engine::Collider>() : nullptr;
}

// Null when there is no Tip or it carries no chain; callers test for it.
engine::IKChain* PlayerController::TipChain() const {
  return Tip ? Tip->gameObject().GetComponent<engine::IKChain>() : nullptr;
}

}  // namespace game
