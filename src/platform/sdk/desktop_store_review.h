#pragma once

#include "platform/sdk/sdk_scheduler.h"
#include "platform/sdk/store_review.h"

namespace engine {

// Both steps succeed in the next scheduler step; there is no rating prompt on the desktop.
class DesktopStoreReview final : public StoreReview {
 public:
  explicit DesktopStoreReview(SdkScheduler& scheduler) : replies_(scheduler) {}

  std::shared_ptr<ReviewTicketRequest> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override;

 private:
  std::int64_t ticketsIssued_ = 0;
  ReplyQueue replies_;
};

}  // namespace engine
