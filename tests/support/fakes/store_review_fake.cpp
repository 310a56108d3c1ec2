/*
 * Completes review requests and launches through posted replies, using the error scripted at call
 * time.
 */
#include "support/fakes/store_review_fake.h"

namespace test_support {

std::shared_ptr<engine::ReviewTicketRequest> StoreReviewFake::RequestReviewFlow() {
  auto request = std::make_shared<engine::ReviewTicketRequest>();
  // Tickets are numbered from 1, in request order.
  const engine::ReviewTicket ticket{++requests};
  // The reply shares ownership, so the request survives even if the caller drops it.
  replies_.Post([request, ticket, error = requestError] {
    if (error.empty()) {
      request->FinishWithTicket(ticket);
    } else {
      request->Finish(error);
    }
  });
  return request;
}

std::shared_ptr<engine::ReviewOperation> StoreReviewFake::LaunchReviewFlow(
    const engine::ReviewTicket& ticket) {
  launches.push_back(ticket);
  auto launch = std::make_shared<engine::ReviewOperation>();
  replies_.Post([launch, error = launchError] { launch->Finish(error); });
  return launch;
}

}  // namespace test_support
