#pragma once

#include "platform/sdk/services.h"

namespace game {

// The SDK backends of the running session, as its SdkSystem holds them; null outside a session
// (an engine without SDKs), where the service managers then send nothing.
[[nodiscard]] const engine::Services* CurrentServices();

}  // namespace game
