#include "combat/enemies/follow_recorded_attack.h"

#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/swing_telegraph.h"
#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"

namespace game {
namespace {

constexpr float kHalfTurn = 180;

}  // namespace

void FollowRecordedAttack::Setup(const RecordedAttackData& data, float overrideTime) {
  AttackData = data;
  Time = data.TimeToComplete;
  if (overrideTime > 0) {
    Time = overrideTime;
    Overrided = true;
  }
}

void FollowRecordedAttack::Start() {
  UpdateAttack();
}

void FollowRecordedAttack::UpdateAttack() {
  // An enemy spawned on the left was turned about its vertical axis: the recorded depth, in
  // its root's frame, would put the swing behind it.
  const engine::Transform* root = transform().parent();
  const bool turned = root && root->localEulerAngles().y >= kHalfTurn;
  Positions.clear();
  for (const glm::vec3& point : AttackData.Positions) {
    Positions.emplace_back(point.x, Overrided ? point.y + kRaisedByOverride : point.y,
                           turned ? kTurnedDepth : point.z);
  }
}

void FollowRecordedAttack::StartAttacking() {
  if (IsActive) return;
  if (const engine::Transform* root = transform().parent()) {
    if (auto* enemy = root->gameObject().GetComponent<EnemyController>()) {
      onDeath_ = enemy->OnDeath.Subscribe([this] { Kill(); });
    }
  }
  IsActive = true;
  if (!FollowRoutine) FollowRoutine = StartRoutine(Follow());
}

engine::Routine FollowRecordedAttack::Follow() {
  co_await engine::EndOfFrame();
  if (AttackData.Positions.empty()) co_return;
  // The first pass sets out from the raw recorded start, whatever the adjustments.
  transform().SetLocalPosition(AttackData.Positions.front());
  if (Telegraph) Telegraph->Announce(0);  // no time to warn of it: it flashes as it sets out
  StartPass();
  while (true) {
    co_await engine::NextFrame();
    if (InDelay || (FollowTween.IsActive() && FollowTween.IsPlaying())) continue;
    // The pass is over: the next one sets out from where this one ended.
    StartPass();
  }
}

void FollowRecordedAttack::StartPass() {
  FollowTween = engine::TweenLocalPath(transform(), Positions, Time, kPathResolution)
                    .SetEase(engine::Ease::Linear);
  // Passes follow one another: the next one sets out as this one ends.
  if (Telegraph) Telegraph->Announce(Time);
}

void FollowRecordedAttack::Disable(float delay) {
  if (InDelay) return;
  InDelay = true;
  if (Telegraph) Telegraph->Postpone(delay);
  StartRoutine(Pause(delay));
}

engine::Routine FollowRecordedAttack::Pause(float delay) {
  FollowTween.Pause();
  co_await engine::WaitSeconds(delay);
  FollowTween.Play();
  InDelay = false;
}

void FollowRecordedAttack::Kill() {
  if (Telegraph) Telegraph->Cancel();
  FollowTween.Kill();
  FollowTween = {};
  if (FollowRoutine) StopRoutine(FollowRoutine);
  FollowRoutine = {};
}

}  // namespace game
