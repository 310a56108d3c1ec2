/*
 * Holds dependency checks until a test answers them.
 */
#include "platform/sdk/fakes/analytics_fake.h"

#include <thread>
#include <utility>

namespace engine {

void AnalyticsFake::CheckAndFixDependencies(DependencyCheckCompletion completion) {
  ++dependencyChecks;
  unanswered_.push_back(std::move(completion));
}

void AnalyticsFake::AnswerDependencyChecks(DependencyStatus status) {
  // Emptying the list first lets a completion request another check without changing the list
  // being looped over.
  for (auto& completion : std::exchange(unanswered_, {})) {
    if (completion) completion(status);
  }
}

void AnalyticsFake::AnswerDependencyChecksFromWorkerThread(DependencyStatus status) {
  // Joining means every answer has run on return.
  std::thread([this, status] { AnswerDependencyChecks(status); }).join();
}

}  // namespace engine
