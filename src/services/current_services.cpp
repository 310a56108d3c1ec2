#include "services/current_services.h"

#include "platform/sdk/sdk_system.h"

namespace game {

// Looks the system up on each call and caches nothing between sessions.
const engine::Services* CurrentServices() {
  const engine::SdkSystem* system = engine::SdkSystem::Current();
  return system ? &system->services() : nullptr;
}

}  // namespace game
