#pragma once

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace game {

// The interface camera's layer: only the offer popup's preview camera draws it.
inline constexpr int kInterfaceLayer = 5;

// The offered duel's opponent, standing in the offer popup: at every offer it wears the drawn
// opponent's hat and weapon and taunts. Its parent (the preview, with its camera) is hidden
// until the first offer.
class TauntCharacter : public engine::Component {
 public:
  engine::Ref<engine::Transform> Head;
  engine::Ref<engine::Transform> WeaponSlot;
  engine::Ref<engine::Animator> Animator;
  // The copies worn now, or none.
  engine::Ref<engine::GameObject> Hat;
  engine::Ref<engine::GameObject> Weapon;

  void Awake() override;

  void SetupPlayer();
  void SetupHat();
  void SetupWeapon();

 private:
  engine::Subscription offer_;
};

// Puts `object` and everything under it on `layer`, and takes its colliders out of the
// physics: a preview is looked at, never touched.
void MakePreviewOnly(engine::GameObject& object, int layer);

}  // namespace game
