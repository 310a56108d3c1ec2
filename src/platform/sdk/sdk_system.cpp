/*
 * Looks the system up through the current engine, so callers need no pointer of their own.
 */
#include "platform/sdk/sdk_system.h"

#include "platform/engine/engine.h"

namespace engine {

SdkSystem* SdkSystem::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<SdkSystem>() : nullptr;
}

}  // namespace engine
