/*
 * Runs a store review request as a coroutine with two waits: one for a ticket from the store, one
 * for the prompt launched with that ticket. Request finds or creates the component and starts the
 * routine on it. A failure in either step leaves its name in errorMessage and in the log.
 */
#include "services/in_app_review.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "services/current_services.h"

namespace game {

InAppReview& InAppReview::Instance() {
  CheckAndCreateInstance();
  return *_instance;
}

void InAppReview::CheckAndCreateInstance() {
  if (_instance) return;
  _instance = &engine::CreateGameObject(kObjectName).AddComponent<InAppReview>();
}

void InAppReview::OnEnable() {
  // A component already enabled in the scene registers itself, so Instance() creates no second
  // one; a later one does not replace it.
  if (!_instance) _instance = this;
}

void InAppReview::Request() {
  InAppReview& review = Instance();
  review.StartRoutine(review.RequestPlayStoreReview());
}

engine::Routine InAppReview::RequestPlayStoreReview() {
  const engine::Services* services = CurrentServices();
  // The store's client, for this request only.
  const std::shared_ptr<engine::StoreReview> reviewManager =
      services ? services->storeReview : nullptr;
  // Cleared before the client check, so a request without a store client leaves no older error
  // behind.
  errorMessage.clear();
  if (!reviewManager) co_return;
  engine::Log::Info("Request ReviewFlow");
  const std::shared_ptr<engine::ReviewTicketRequest> request = reviewManager->RequestReviewFlow();
  co_await engine::WaitFor(request);
  engine::Log::Info("RequestFlow result: " + request->Describe());
  if (request->failed() || !request->ticket()) {
    errorMessage = request->failed() ? request->errorName() : "NoTicket";
    engine::Log::Error(errorMessage);
    co_return;
  }

  _playReviewInfo = request->ticket();
  engine::Log::Info("Launch Review Flow");
  const std::shared_ptr<engine::ReviewOperation> launch =
      reviewManager->LaunchReviewFlow(*_playReviewInfo);
  co_await engine::WaitFor(launch);
  engine::Log::Info("LaunchFlow operation: " + launch->Describe());
  // Dropped whether or not the launch failed; each request fetches its own ticket.
  _playReviewInfo.reset();
  if (launch->failed()) {
    errorMessage = launch->errorName();
    engine::Log::Error(errorMessage);
  } else {
    engine::Log::Info("RateApi Complete");
  }
}

}  // namespace game
