#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/sdk/store_review.h"

namespace game {

// Asks the store to show its rating prompt. The store decides whether the prompt really
// appears; the game only asks, logs the outcome and plays on without waiting. The instance
// lives on its own object in the loaded scene, made on the first request.
class InAppReview : public engine::Component {
 public:
  static constexpr const char* kObjectName = "InAppReview";

  static InAppReview& Instance();
  // Starts one request on the instance.
  static void Request();

  // The name of the last error the store reported; empty when the last request has not failed.
  static inline std::string errorMessage;

  void OnEnable() override;

 private:
  static void CheckAndCreateInstance();
  engine::Routine RequestPlayStoreReview();

  static inline engine::Ref<InAppReview> _instance;
  static inline std::optional<engine::ReviewTicket> _playReviewInfo;
};

}  // namespace game
