/*
 * Records review requests and launches at the call, then completes them through queued replies.
 */
#include "platform/sdk/fakes/store_review_fake.h"

namespace engine {

std::shared_ptr<ReviewTicketRequest> StoreReviewFake::RequestReviewFlow() {
  auto request = std::make_shared<ReviewTicketRequest>();
  // Failed requests count too: if the first fails, the next ticket is 2.
  const ReviewTicket ticket{++requests};
  // The error is copied now, so changing `requestError` later affects only later requests.
  replies_.Post([request, ticket, error = requestError] {
    if (error.empty()) {
      request->FinishWithTicket(ticket);
    } else {
      request->Finish(error);
    }
  });
  return request;
}

std::shared_ptr<ReviewOperation> StoreReviewFake::LaunchReviewFlow(const ReviewTicket& ticket) {
  launches.push_back(ticket);
  auto launch = std::make_shared<ReviewOperation>();
  replies_.Post([launch, error = launchError] { launch->Finish(error); });
  return launch;
}

}  // namespace engine
