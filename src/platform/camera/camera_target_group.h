#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace engine {

// The things the camera keeps in view. The group's own object moves to the members' weighted
// centre each rig update and keeps its authored rotation, which is the frame a virtual camera's
// follow offset is applied in (authored with yaw 180, offset (0, 3, 11) puts the camera on the
// -z side of the group).
class CameraTargetGroup : public Component {
 public:
  struct Member {
    Ref<Transform> target;
    float weight = 1;
    float radius = 1;
  };

  CameraTargetGroup() = default;
  CameraTargetGroup(const CameraTargetGroup&) = default;

  // A member farther than this from member 0 is not framed (something falling out of the world
  // must not drag the camera after it); 0 frames every member wherever it is.
  float leash = 0;

  // Appends `target`, unless it is a member already.
  void AddMember(Transform& target, float weight = 1, float radius = 1);
  // Removes `target`'s entry, if any; later members move down one index.
  void RemoveMember(const Transform& target);
  [[nodiscard]] int FindMember(const Transform& target) const;  // -1 when absent
  [[nodiscard]] int memberCount() const { return static_cast<int>(members_.size()); }
  // The member at `index`, or nullptr when the index is out of range.
  [[nodiscard]] const Member* member(int index) const;
  [[nodiscard]] const std::vector<Member>& members() const { return members_; }

  // Whether the member is alive and within the leash of member 0 (member 0 always is).
  [[nodiscard]] bool Framed(const Member& member) const;
  // The weight-averaged position of the framed members with positive weight; the group's own
  // position when there are none.
  [[nodiscard]] glm::vec3 Center() const;
  // Moves the group's object to Center().
  void UpdatePlacement();

 private:
  std::vector<Member> members_;
};

}  // namespace engine
