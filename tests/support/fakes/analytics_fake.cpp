/*
 * Holds dependency checks back until a test releases them, on whichever thread it picks.
 */
#include "support/fakes/analytics_fake.h"

#include <thread>
#include <utility>

namespace test_support {

void AnalyticsFake::CheckAndFixDependencies(
    engine::AnalyticsService::DependencyCheckCompletion completion) {
  ++dependencyChecks;
  unanswered_.push_back(std::move(completion));
}

void AnalyticsFake::AnswerDependencyChecks(engine::DependencyStatus status) {
  // The list is emptied before the calls, so a completion that asks again waits for the next
  // answer.
  for (auto& completion : std::exchange(unanswered_, {})) {
    if (completion) completion(status);
  }
}

void AnalyticsFake::AnswerDependencyChecksFromWorkerThread(engine::DependencyStatus status) {
  std::thread([this, status] { AnswerDependencyChecks(status); }).join();
}

}  // namespace test_support
