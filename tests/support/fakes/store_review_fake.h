#pragma once

#include <string>
#include <vector>

#include "platform/sdk/sdk_scheduler.h"
#include "platform/sdk/store_review.h"

namespace test_support {

// Records the game's requests; each step completes in the next scheduler step, with the
// scripted error name (empty: success).
class StoreReviewFake final : public engine::StoreReview {
 public:
  explicit StoreReviewFake(engine::SdkScheduler& scheduler) : replies_(scheduler) {}

  std::shared_ptr<engine::ReviewTicketRequest> RequestReviewFlow() override;
  std::shared_ptr<engine::ReviewOperation> LaunchReviewFlow(
      const engine::ReviewTicket& ticket) override;

  std::string requestError;
  std::string launchError;

  int requests = 0;
  std::vector<engine::ReviewTicket> launches;

 private:
  engine::ReplyQueue replies_;
};

}  // namespace test_support
