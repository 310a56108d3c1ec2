/*
 * Completes review steps and words their state for the log.
 */
#include "platform/sdk/store_review.h"

#include <utility>

namespace engine {

std::string ReviewOperation::Describe() const {
  if (!isDone()) return "running";
  return failed() ? "failed: " + errorName_ : "done";
}

void ReviewOperation::Finish(std::string errorName) {
  // Stored before completing, so whoever sees the operation done also sees how it ended.
  errorName_ = std::move(errorName);
  Complete();
}

}  // namespace engine
