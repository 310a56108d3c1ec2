/*
 * Completes a review's two steps, ticket then launch, through queued replies, each returning its
 * operation object before it finishes.
 */
#include "platform/sdk/desktop_store_review.h"

#include "platform/engine/log.h"

namespace engine {

std::shared_ptr<ReviewTicketRequest> DesktopStoreReview::RequestReviewFlow() {
  auto request = std::make_shared<ReviewTicketRequest>();
  // The ticket number is taken at the call, so tickets count 1, 2, 3 in request order.
  replies_.Post(
      [request, ticket = ReviewTicket{++ticketsIssued_}] { request->FinishWithTicket(ticket); });
  return request;
}

std::shared_ptr<ReviewOperation> DesktopStoreReview::LaunchReviewFlow(
    const ReviewTicket& /*ticket*/) {
  auto launch = std::make_shared<ReviewOperation>();
  replies_.Post([launch] {
    Log::Info("Store review: the desktop build has no rating prompt");
    launch->Finish();
  });
  return launch;
}

}  // namespace engine
