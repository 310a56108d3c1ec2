#pragma once

#include <string>
#include <vector>

#include "platform/sdk/analytics_service.h"

namespace test_support {

// Records what the game logs. Dependency checks wait until the test answers them, on its own
// thread or on a worker thread as the real SDK may.
class AnalyticsFake final : public engine::AnalyticsService {
 public:
  struct LoggedEvent {
    std::string name;
    std::vector<engine::AnalyticsParameter> parameters;
  };

  void CheckAndFixDependencies(
      engine::AnalyticsService::DependencyCheckCompletion completion) override;
  void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
  void LogEvent(const std::string& name,
                const std::vector<engine::AnalyticsParameter>& parameters) override {
    events.push_back({name, parameters});
  }

  // Answers every check asked so far, on the calling thread.
  void AnswerDependencyChecks(engine::DependencyStatus status);
  // Answers them from a worker thread, and returns once that thread has finished.
  void AnswerDependencyChecksFromWorkerThread(engine::DependencyStatus status);

  int dependencyChecks = 0;
  std::vector<LoggedEvent> events;

 private:
  std::vector<engine::AnalyticsService::DependencyCheckCompletion> unanswered_;
};

}  // namespace test_support
