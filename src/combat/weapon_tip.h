#pragma once

#include "combat/collision_groups.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// A fighter's weapon tip, named "Tip", under `owner` until the dressing moves it onto the
// weapon's own tip: a sphere collider (off until the section starts), its own kinematic body,
// a trail, the arm's IK chain reaching for `follower`, and the hit detector that arms the collider
// when the section starts. The chain's bones are added by the dressing.
engine::GameObject& BuildWeaponTip(engine::Scene& scene, engine::Transform& owner,
                                   engine::Transform& follower, FighterGroups groups);

}  // namespace game
