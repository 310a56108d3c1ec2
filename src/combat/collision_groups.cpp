#include "combat/collision_groups.h"

#include "data/templates/template_components.h"
#include "platform/physics/collider.h"

namespace game {

void AssignShellGroup(engine::Collider& shell, FighterGroups groups) {
  shell.collisionGroup = groups.shell;
  shell.collisionMask = ~groups.body;
}

void AssignTipGroup(engine::Collider& tip, FighterGroups groups) {
  tip.collisionMask = ~(groups.shell | groups.body);
}

void AssignBodyGroups(const SkinData& body, FighterGroups groups) {
  for (engine::Collider* collider :
       body.gameObject().GetComponentsInChildren<engine::Collider>(true)) {
    collider->collisionGroup = groups.body;
    collider->collisionMask = ~(groups.shell | groups.body);
  }
}

}  // namespace game
