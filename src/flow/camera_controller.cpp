#include "flow/camera_controller.h"

#include <algorithm>

#include "platform/camera/camera_target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "save/save_mgr.h"
#include "ui/perfect_fov.h"

namespace game {

void CameraController::AddTarget(engine::Transform& target) {
  if (TargetGroup) TargetGroup->AddMember(target, 1.0f, 1.0f);  // the group ignores duplicates
}

void CameraController::RemoveTarget(engine::Transform& target) {
  if (TargetGroup) TargetGroup->RemoveMember(target);
}

void CameraController::RemoveAllTargets() {
  if (!TargetGroup) return;
  // Every member after the fighter goes; the fighter stays framed.
  std::vector<engine::Transform*> others;
  for (int pos = 1; pos < TargetGroup->memberCount(); ++pos) {
    if (engine::Transform* target = GetTarget(pos)) others.push_back(target);
  }
  for (engine::Transform* target : others) TargetGroup->RemoveMember(*target);
}

engine::Transform* CameraController::GetTarget(int pos) const {
  if (!TargetGroup) return nullptr;
  const auto* member = TargetGroup->member(pos);
  return member ? member->target.get() : nullptr;
}

// The player's shake choice scales every shake here; reduced motion stills them all.
void CameraController::Shake(float duration, float strength) {
  const float scale = ShakeScale(SaveMgr::Feel());
  if (VirtualCamera && scale > 0) VirtualCamera->Shake(duration, strength * scale);
}

void CameraController::PunchIn(float amount, engine::Transform* focus) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) focus = nullptr;
  // A focus let go leans no more: its weight is the group's usual one again.
  if (punchFocus_ && punchFocus_.get() != focus) Reweigh(*punchFocus_, 1);
  punchIn_ = amount;
  punchFocus_ = focus;
  if (focus) Reweigh(*focus, 1 + kLeanWeight * amount);
}

void CameraController::Reweigh(engine::Transform& target, float weight) {
  if (!TargetGroup || TargetGroup->FindMember(target) < 1) return;  // the fighter keeps its own
  TargetGroup->RemoveMember(target);
  TargetGroup->AddMember(target, weight, 1.0f);
}

float CameraController::GetGreatestDistance() const {
  if (!TargetGroup || TargetGroup->memberCount() == 0) return 0.0f;
  glm::vec3 low{0.0f};
  glm::vec3 high{0.0f};
  bool started = false;
  for (const auto& member : TargetGroup->members()) {
    // A member lost from view (a body falling out of the world) must not widen the lens.
    if (!TargetGroup->Framed(member)) continue;
    const glm::vec3 position = member.target->position();
    low = started ? glm::min(low, position) : position;
    high = started ? glm::max(high, position) : position;
    started = true;
  }
  const glm::vec3 size = high - low;
  return std::max(size.x, size.y);
}

void CameraController::LateUpdate() {
  if (!Camera || !VirtualCamera) return;
  const float spread = GetGreatestDistance();
  float target = MaxZoom + (MinZoom - MaxZoom) * std::clamp(spread / ZoomLimit, 0.0f, 1.0f);
  // The zoom is chosen for the design shape; a narrow screen's correction rides on it, since
  // the lens is rewritten here every frame.
  if (const auto* fit = Camera->gameObject().GetComponent<PerfectFOV>()) {
    target = fit->FitToScreen(target);
  }
  // The zoom eases from its own last lens: the punch-in rides on top of it, never into it.
  const float current = Camera->fieldOfView / punchedBy_;
  const float delta = engine::Engine::Current().time().deltaTime();
  const float zoomed = current + (target - current) * std::clamp(delta, 0.0f, 1.0f);
  punchedBy_ = 1 - kPunchInShare * punchIn_;
  VirtualCamera->fieldOfView = zoomed * punchedBy_;
  VirtualCamera->followOffset = Offset;
}

}  // namespace game
