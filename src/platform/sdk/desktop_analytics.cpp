/*
 * Writes analytics events to the event log and answers each dependency check on its own thread,
 * kept in `checks_` until destruction joins it.
 */
#include "platform/sdk/desktop_analytics.h"

#include <utility>

namespace engine {
namespace {

constexpr const char* kService = "analytics";

}  // namespace

void DesktopAnalytics::CheckAndFixDependencies(DependencyCheckCompletion completion) {
  log_->Append(kService, "checkAndFixDependencies");
  // The status is copied here so that the worker never reads `status_` while the main thread may
  // change it.
  checks_.emplace_back([completion = std::move(completion), status = status_] {
    if (completion) completion(status);
  });
}

void DesktopAnalytics::LogEvent(const std::string& name) {
  LogEvent(name, {});
}

void DesktopAnalytics::LogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
  // Keeps the parameters' order; a repeated name keeps its first position but takes the last
  // value.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  log_->Append(kService, "logEvent", {{"name", name}, {"parameters", values}});
}

}  // namespace engine
