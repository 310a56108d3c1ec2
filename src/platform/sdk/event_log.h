#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/storage/storage.h"

namespace engine {

// What the desktop measurement backends send: one JSON object per line in "events.jsonl" of
// the data folder, {"service", "call", "utc", ...the call's fields in their order}. Secrets
// (keys, tokens) never reach it: pass them through Masked. Main thread only.
class EventLog {
 public:
  static constexpr std::string_view kFileName = "events.jsonl";

  // `storage` must outlive the log.
  explicit EventLog(Storage& storage) : storage_(storage) {}

  // A failed write costs a warning in the log, never the game.
  void Append(std::string_view service, std::string_view call,
              const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

  // Stands in for a secret: tells only whether one was given.
  static std::string Masked(std::string_view secret) { return secret.empty() ? "<none>" : "<set>"; }

 private:
  Storage& storage_;
};

}  // namespace engine
