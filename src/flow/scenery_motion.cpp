/*
 * Turns the saved reduced-motion choice into the renderer's flame setting; without a renderer
 * nothing is changed.
 */
#include "flow/scenery_motion.h"

#include "platform/render/render_system.h"
#include "save/save_mgr.h"

namespace game {

void ApplyMotionChoiceToScenery() {
  if (engine::RenderSystem* renderer = engine::RenderSystem::Find()) {
    renderer->settings().flamesFlicker = !SaveMgr::Feel().ReducedMotion;
  }
}

}  // namespace game
