#include "platform/sdk/sdk_scheduler.h"

#include <utility>

namespace engine {

void SdkScheduler::After(double seconds, SdkClock clock, std::function<void()> call) {
  pending_.push_back({seconds, clock, std::move(call)});
}

void SdkScheduler::Step(double gameSeconds, double realSeconds) {
  // Calls may queue more work; it lands in the emptied list and waits for the next step.
  std::vector<Pending> stepping = std::exchange(pending_, {});
  std::vector<std::function<void()>> due;
  std::vector<Pending> waiting;
  for (Pending& entry : stepping) {
    entry.secondsLeft -= entry.clock == SdkClock::Game ? gameSeconds : realSeconds;
    if (entry.secondsLeft <= 0.0) {
      due.push_back(std::move(entry.call));
    } else {
      waiting.push_back(std::move(entry));
    }
  }
  pending_.insert(pending_.begin(), std::make_move_iterator(waiting.begin()),
                  std::make_move_iterator(waiting.end()));
  for (auto& call : due) call();
}

}  // namespace engine
