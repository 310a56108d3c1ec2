#pragma once

#include <string>
#include <vector>

#include "platform/sdk/sdk_scheduler.h"
#include "platform/sdk/store_review.h"

namespace engine {

// Records the game's requests; each step completes in the next scheduler step, with the
// scripted error name (empty: success).
class StoreReviewFake final : public StoreReview {
 public:
  explicit StoreReviewFake(SdkScheduler& scheduler) : replies_(scheduler) {}

  std::shared_ptr<ReviewTicketRequest> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override;

  std::string requestError;
  std::string launchError;

  int requests = 0;
  std::vector<ReviewTicket> launches;

 private:
  ReplyQueue replies_;
};

}  // namespace engine
