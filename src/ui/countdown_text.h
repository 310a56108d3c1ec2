#pragma once

#include <string>
#include <string_view>

#include "platform/engine/date_time.h"

namespace game {

// A timer caption: "<prefix>5h 3m" with more than an hour to go, "<prefix>45s " in the last
// two minutes, else "<prefix>12m 30s". Whole days count as hours, so a period just begun
// reads "24h 0m" rather than a moment's "0s".
[[nodiscard]] std::string CountdownText(std::string_view prefix, engine::TimeSpan left);

}  // namespace game
