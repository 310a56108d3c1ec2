#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The answer of the analytics SDK's start-up check.
enum class DependencyStatus {
  Available,
  UnavailableMissing,
  UnavailableUpdateRequired,
  UnavailableOther
};

std::string_view ToString(DependencyStatus status);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

// The analytics SDK: events by name, with or without parameters.
class AnalyticsService {
 public:
  using DependencyCheckCompletion = std::function<void(DependencyStatus)>;

  virtual ~AnalyticsService() = default;

  // Checks (and where it can, repairs) what the SDK needs on the device. The completion may run
  // on a worker thread, as the real SDK's does, and possibly after the caller has moved on:
  // whatever it touches must be safe to touch from another thread (an atomic flag, the log).
  virtual void CheckAndFixDependencies(DependencyCheckCompletion completion) = 0;

  // Main thread only. Parameters keep the order given.
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
