#pragma once

#include "data/template_params.h"
#include "platform/engine/transform.h"

namespace game {

// The theme's scenery around a stage's authored props, in play coordinates under `layout`: what
// closes the view behind the fighters (a wall, a palisade, stands, trees) and a runner along
// the fighters' line. A couple of dozen primitives at most, none with a collider.
void BuildStageBackdrop(const StageParams& params, const ThemeLook& look,
                        engine::Transform& layout);

// The colour of the scenery right behind the fighters at their height (the back wall, the
// palisade, the arena's barrier, the far ground), which they must stand out against.
Color BehindTheFighters(const ThemeLook& look);

}  // namespace game
