/*
 * Places its own transform at the weighted average position of its members. Each member is first
 * tested by Framed, which leaves out dead targets and those beyond the leash from the first
 * member. The result is computed afresh from the members' current positions on each call.
 */
#include "platform/camera/camera_target_group.h"

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"

namespace engine {
namespace {

// A member whose object is being destroyed no longer counts, even before its handle empties at
// the end of the frame.
const Transform* LiveTarget(const CameraTargetGroup::Member& member) {
  const Transform* target = member.target.get();
  return target != nullptr && !target->gameObject().destroyed() ? target : nullptr;
}

}  // namespace

void CameraTargetGroup::AddMember(Transform& target, float weight, float radius) {
  // Adding a target again changes nothing: its first weight and radius stay.
  if (FindMember(target) >= 0) return;
  members_.push_back({Ref<Transform>(target), weight, radius});
}

void CameraTargetGroup::RemoveMember(const Transform& target) {
  const int index = FindMember(target);
  if (index >= 0) members_.erase(members_.begin() + index);
}

int CameraTargetGroup::FindMember(const Transform& target) const {
  for (int i = 0; i < memberCount(); ++i) {
    if (members_[i].target.get() == &target) return i;
  }
  return -1;
}

const CameraTargetGroup::Member* CameraTargetGroup::member(int index) const {
  if (index < 0 || index >= memberCount()) return nullptr;
  // Points into the vector, so it holds only until members are added or removed.
  return &members_[index];
}

bool CameraTargetGroup::Framed(const Member& member) const {
  const Transform* target = LiveTarget(member);
  if (target == nullptr) return false;
  // The first member is recognised by address, so callers must pass a reference into members_, not
  // a copy. A leash of zero or less means no limit.
  if (leash <= 0 || members_.empty() || &member == &members_.front()) return true;
  const Transform* first = LiveTarget(members_.front());
  // With the first member gone there is nothing to measure from, so the leash is not applied.
  return first == nullptr || glm::distance(target->position(), first->position()) <= leash;
}

glm::vec3 CameraTargetGroup::Center() const {
  glm::vec3 weighted(0);
  float totalWeight = 0;
  for (const Member& member : members_) {
    if (!Framed(member) || member.weight <= 0) continue;
    const Transform* target = member.target.get();
    weighted += target->position() * member.weight;
    totalWeight += member.weight;
  }
  // Weights 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. With nobody framed the group stays where it
  // is, which also avoids dividing by zero.
  return totalWeight > 0 ? weighted / totalWeight : transform().position();
}

void CameraTargetGroup::UpdatePlacement() {
  transform().SetPosition(Center());
}

}  // namespace engine
