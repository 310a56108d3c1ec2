#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/async_operation.h"

namespace engine {

// A step of the store's review flow. Routines wait for it with WaitFor; it completes on the
// main thread. The error's name is empty while it runs and when it succeeded.
class ReviewOperation : public AsyncOperation {
 public:
  [[nodiscard]] const std::string& errorName() const { return errorName_; }
  [[nodiscard]] bool failed() const { return !errorName_.empty(); }
  // The operation's text form, for the log: "running", "done" or "failed: <error>".
  [[nodiscard]] std::string Describe() const;

  // Completes it; an empty name means success.
  void Finish(std::string errorName = {});

 private:
  std::string errorName_;
};

// Permission from the store to show its rating prompt once.
struct ReviewTicket {
  std::int64_t id = 0;
};

class ReviewTicketRequest final : public ReviewOperation {
 public:
  // Set when the request succeeded.
  [[nodiscard]] const std::optional<ReviewTicket>& ticket() const { return ticket_; }
  void FinishWithTicket(ReviewTicket ticket) {
    ticket_ = ticket;
    Finish();
  }

 private:
  std::optional<ReviewTicket> ticket_;
};

// The store review service: the store decides whether its prompt really appears.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  [[nodiscard]] virtual std::shared_ptr<ReviewTicketRequest> RequestReviewFlow() = 0;
  [[nodiscard]] virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(
      const ReviewTicket& ticket) = 0;
};

}  // namespace engine
