#include "platform/sdk/event_log.h"

#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace engine {

void EventLog::Append(std::string_view service, std::string_view call,
                      const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line = {
      {"service", service}, {"call", call}, {"utc", Clock::Current().UtcNow().ToInvariantString()}};
  line.update(fields);
  // Replacing invalid UTF-8 keeps a stray byte in a name from costing the whole line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (Result<> appended = storage_.AppendLine(kFileName, text); !appended) {
    Log::Warning("Event log: " + appended.error());
  }
}

}  // namespace engine
