#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/event_log.h"

namespace engine {

// Writes events to the event log. The dependency check answers on a thread of its own, as the
// real SDK may, so that the game's cross-thread handling is exercised on every desktop run.
class DesktopAnalytics final : public AnalyticsService {
 public:
  explicit DesktopAnalytics(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
  // Waits for dependency checks still answering.
  ~DesktopAnalytics() override = default;

  void CheckAndFixDependencies(DependencyCheckCompletion completion) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;

  // What the next checks answer.
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }

 private:
  std::shared_ptr<EventLog> log_;
  DependencyStatus status_ = DependencyStatus::Available;
  std::vector<std::jthread> checks_;  // last member: joined before the others go
};

}  // namespace engine
