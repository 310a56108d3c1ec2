#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/event.h"
#include "platform/engine/trace.h"

namespace game {

// Raises a GameManager event and records it in the run's trace under the name the code spells.
template <class... Args, class... Values>
void RaiseTraced(engine::Event<Args...>& event, const char* name,
                 const nlohmann::ordered_json& arguments, Values&&... values) {
  engine::Trace::Record(name, arguments);
  event.Raise(std::forward<Values>(values)...);
}

inline void RaiseTraced(engine::Event<>& event, const char* name) {
  engine::Trace::Record(name);
  event.Raise();
}

}  // namespace game
