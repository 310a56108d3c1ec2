#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "data/enums.h"
#include "data/templates/template_components.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Collider;
class FixedJoint;
class IKChain;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace engine {
class Scene;
}

namespace game {

class PlayerMovement;
class UIHealthbar;
struct TemplateLibrary;

// What hurt the fighter, as the trace names it.
enum class DamageSource { Melee, Arrow, Bomb, Flyer };
[[nodiscard]] const char* DamageSourceName(DamageSource source);

// The player's fighter: dressed from the saved record (body colour, weapon, hat), holding its
// combat numbers, steering its weapon hand with the finger, taking damage and healing, and
// switching between running, dancing and fighting poses at the stage transitions. The level
// flow owns the component's enabled state: the hand follows the finger, and the fighter can be
// hurt, only while it is enabled.
class PlayerController : public engine::Component {
 public:
  // Authored.
  engine::Ref<game::SkinData> SkinData;        // template of the body
  engine::Ref<game::WeaponData> WeaponData;    // the weapon template in use
  engine::Ref<engine::Transform> Mesh;         // the body is created under it
  engine::Ref<engine::FixedJoint> FixedJoint;  // holds the body's pelvis
  // The weapon tip: its collider, its own kinematic body, a trail and the IK chain.
  engine::Ref<engine::Transform> Tip;
  engine::Ref<engine::Transform> Follower;  // the hand's target, moved in its parent's space
  float Speed = 10;                         // easing rate of the hand
  glm::vec3 Dir{0};                         // finger direction, or the run direction between stages
  glm::vec3 StartPos{0};                    // pointer pixels when the hand last moved
  bool IsDead = false;
  engine::Ref<engine::Collider> Collider;
  engine::Ref<engine::Rigidbody> Rb;
  engine::Ref<game::SkinData> PlayerSkin;      // the body instance
  engine::Ref<game::WeaponData> PlayerWeapon;  // the weapon instance
  engine::Ref<engine::GameObject> Hat;
  engine::Ref<game::PlayerMovement> PlayerMovement;
  int CurrentHealth = 0;
  int MaxHealth = 0;
  int CurrentArmor = 0;  // may fall below 0 when a hit breaks the armour
  int MaxArmor = 100;
  int BaseDamage = 0;  // 10 + the saved damage upgrades
  int Damage = 0;      // per hit of the weapon
  int WeaponGrowth = 0;
  float CurrencyDrop = 0;
  float HeartChance = 0;
  int HeartHeal = 0;
  int PiercingDamage = 0;
  int BigHead = 0;  // read by enemies as they are dressed
  int Disarm = 0;
  bool FirstDisarm = false;                 // false while the one-time disarm bonus is pending
  engine::RoutineHandle HideHealthRoutine;  // the pending fade of the health bar
  engine::Ref<UIHealthbar> Healthbar;

  [[nodiscard]] float HealthPercent() const;
  [[nodiscard]] float ArmorPercent() const;

  // Once per loaded level: subscribes to the level's events, dresses the fighter, computes its
  // numbers and re-applies the power-ups saved for this run.
  void SetupPlayer();
  // Health, armour and damage from the saved record.
  void UpdateStats();
  // Hands Damage, the weapon's damage per hit, to the tip's hit detector.
  void UpdateDamage();
  void GrowWeapon();
  // Rolls a disarm against the enemy's modifier (higher is harder).
  [[nodiscard]] bool GetDisarmChance(float modifier);

  // A hit: armour takes half of it while there is any, health the whole of it otherwise.
  // Ignored between stages and while the component is disabled.
  void TakeDamage(int amount, DamageSource by = DamageSource::Melee);
  // The pooled burst where the fighter's body was struck, in its body colour.
  void ShowHitBurst(glm::vec3 at) const;
  void Heal(int amount);       // up to MaxHealth
  void GiveArmor(int amount);  // up to MaxArmor

  void SwitchColor();
  void SwapWeapon(WeaponType type);  // the type is ignored: the saved weapon is worn
  void SwapHat(HatTypes type);       // the type is ignored: the saved hat is worn
  void OnClaimSuperWeapon();

  // Stage transitions and the section's start.
  void OnTransitionStart();
  void OnTransitionEnd();
  void EnableWeapon();

  // The floating bar: shown at full opacity, then faded 2 s later except in a power-up room.
  // The fixed duel bars never fade.
  void ShowHealthbar();
  void StartHideHealthbar();

  // One frame of the finger steering the hand.
  void HandlePathDrawing();

  // The depth the blade swings at: the plane its hand's target moves in. What flies at the
  // fighter comes along it, so that the blade can meet it; the body is wide enough there to be
  // hit when it does not.
  [[nodiscard]] float BladeDepth() const;

 protected:
  void Update() override;

 private:
  void CustomizePlayer();
  void SetupWeapon();
  void SetupHat();
  void ApplySavedPowerUps();
  void Death();
  void TweenFacing(float yaw);
  void SetupHealthbar();
  engine::Routine HideHealthbar();

  [[nodiscard]] engine::Collider* TipCollider() const;
  [[nodiscard]] engine::IKChain* TipChain() const;

  std::vector<engine::Ref<engine::MeshRenderer>> skinRenderers_;
  std::vector<engine::Subscription> subscriptions_;
  engine::TweenHandle healthbarFade_;
};

// The player's fighter as the game scene holds it, undressed: the "Player" root with its body
// (a rigid body that keeps upright and in its lane, the shell collider it stands on, the fixed
// joint that will hold the body's pelvis, a blob shadow), the body's parent "Mesh", the hand's
// target "Follower" in the box the finger steers it through, and the weapon "Tip" (collider, own
// kinematic body, trail, the arm's IK chain reaching for the Follower). SetupPlayer dresses it
// in the body template of `skin` (the content's PlayerSkin).
PlayerController& BuildFighter(engine::Scene& scene, const TemplateLibrary& templates,
                               SkinType skin);

}  // namespace game
