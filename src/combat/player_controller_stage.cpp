// The fighter's poses at the stage transitions, and the finger steering its hand.
#include "combat/body_parts.h"
#include "combat/hand_steering.h"
#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "flow/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/ik_chain.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/transform_tweens.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr float kRunningYaw = 90;
constexpr float kFightingYaw = -180;
constexpr float kRunningHeight = 0.89f;

// Animation on and the ragdoll locked (running, dancing), or physics on (fighting).
void SetPose(const SkinData* body, engine::Rigidbody* rb, const char* animatorState) {
  // A null state name hands the body to physics: the animator stops, the ragdoll is released and
  // the rigidbody turns dynamic. With a name the rigidbody is kinematic, so forces cannot push it
  // off the tweened height and facing.
  const bool animated = animatorState != nullptr;
  if (body) {
    if (engine::Animator* animator = BodyAnimator(*body)) {
      animator->SetEnabled(animated);
      if (animated) animator->Play(animatorState);
    }
    if (engine::RagdollController* ragdoll = BodyRagdoll(*body)) ragdoll->ToggleRagdoll(animated);
  }
  if (rb) rb->SetKinematic(animated);
}

}  // namespace

void PlayerController::TweenFacing(float yaw) {
  engine::TweenRotate(transform(), glm::vec3(0, yaw, 0), kTurnSeconds);
}

// Takes the blade out of play and gives the body to the run animation. The IK chain goes off too,
// so that it does not pull the arm away from the animated pose.
void PlayerController::OnTransitionStart() {
  if (engine::Collider* tip = TipCollider()) tip->SetEnabled(false);
  TweenFacing(kRunningYaw);
  if (engine::IKChain* chain = TipChain()) chain->SetEnabled(false);
  SetPose(PlayerSkin.get(), Rb.get(), "Run");
  engine::TweenMoveY(transform(), kRunningHeight, kTurnSeconds);
}

// In a power-up room the fighter dances with the IK chain off; elsewhere physics and the chain
// take over. The tip's collider is left as it is, so after a run the blade needs EnableWeapon to
// strike again.
void PlayerController::OnTransitionEnd() {
  const bool dancing = GameManager::Instance().InPowerUp;
  if (engine::IKChain* chain = TipChain()) chain->SetEnabled(!dancing);
  SetPose(PlayerSkin.get(), Rb.get(), dancing ? "Dance" : nullptr);
  TweenFacing(kFightingYaw);
}

void PlayerController::EnableWeapon() {
  if (engine::Collider* tip = TipCollider()) tip->SetEnabled(true);
}

void PlayerController::Update() {
  HandlePathDrawing();
}

void PlayerController::HandlePathDrawing() {
  if (GameManager::Instance().InPowerUp || !Follower) return;
  engine::Engine& engine = engine::Engine::Current();
  const engine::Input& input = engine.input();
  const glm::vec2 pointer = input.pointerPosition();
  // Dir and StartPos carry the steering from one frame to the next, and PlayerMovement walks by
  // Dir's x. The call is also made with the pointer up or outside the draw area, passed as not
  // held, and its result is stored just the same.
  const HandSteering next = SteerHand(
      {Dir, StartPos, Follower->localPosition()}, glm::vec3(pointer, 0),
      input.pointerHeld() && LineDraw::InDrawArea, WeaponGrowth, engine.time().deltaTime(), Speed);
  Dir = next.Dir;
  StartPos = next.StartPos;
  Follower->SetLocalPosition(next.FollowerLocal);
}

}  // namespace game
