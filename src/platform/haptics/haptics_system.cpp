/*
 * Looks up the haptics system through the current engine, if any.
 */
#include "platform/haptics/haptics_system.h"

#include "platform/engine/engine.h"

namespace engine {

HapticsSystem* HapticsSystem::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<HapticsSystem>() : nullptr;
}

}  // namespace engine
