#pragma once

#include <vector>

#include "core/object_pooler.h"
#include "platform/engine/scene.h"

namespace game {

// The seven pools of the game scene ("Cash", "Heart", "DamageText", "HealEffect", "Healthbar",
// "HitEffect", "YellowHit") with their templates built into `templates`, once per session. The
// interface pieces (damage numbers, health bars) have no parent yet: each scene gives them its
// HUD (see PlaceInterfacePools).
std::vector<Pool> BuildPools(engine::Scene& templates);

// The pools with the damage numbers placed under `interfaceParent` and the health bars under
// `healthbarParent`.
std::vector<Pool> PlaceInterfacePools(std::vector<Pool> pools, engine::Transform* interfaceParent,
                                      engine::Transform* healthbarParent);

}  // namespace game
