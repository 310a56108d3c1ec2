#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Which clock a simulated SDK delay runs on. Game time stands still while the settings panel
// pauses the game; real time does not (a consent form is shown over a paused game).
enum class SdkClock { Game, Real };

// The main-thread queue through which the desktop backends and the recording fakes answer
// later, as a real SDK would: a reply is never delivered inside the call that asked for it.
// SdkSystem steps it once per frame, after Update and the routines.
class SdkScheduler {
 public:
  // Runs `call` in the first step by which `seconds` of the given clock have passed. A call
  // queued while a step runs waits for the next step, even with no delay.
  void After(double seconds, SdkClock clock, std::function<void()> call);
  // In the next step.
  void Post(std::function<void()> call) { After(0.0, SdkClock::Real, std::move(call)); }

  // Advances both clocks and runs what has come due, in the order it was queued.
  void Step(double gameSeconds, double realSeconds);

  [[nodiscard]] bool idle() const { return pending_.empty(); }

 private:
  struct Pending {
    double secondsLeft;
    SdkClock clock;
    std::function<void()> call;
  };
  std::vector<Pending> pending_;
};

// A backend's way of replying through the scheduler. What it queued is dropped once it is
// destroyed, so a reply can never reach a backend that has gone.
class ReplyQueue {
 public:
  explicit ReplyQueue(SdkScheduler& scheduler) : scheduler_(scheduler) {}
  ReplyQueue(const ReplyQueue&) = delete;
  ReplyQueue& operator=(const ReplyQueue&) = delete;

  // `call`, made harmless once the owner of this queue is gone: for callbacks handed to
  // others, such as an advert presenter.
  template <class Call>
  auto Guard(Call call) const {
    return [alive = std::weak_ptr<const int>(alive_), call = std::move(call)](auto&&... args) {
      if (alive.lock()) call(std::forward<decltype(args)>(args)...);
    };
  }

  void After(double seconds, SdkClock clock, std::function<void()> call) {
    scheduler_.After(seconds, clock, Guard(std::move(call)));
  }
  void Post(std::function<void()> call) { scheduler_.Post(Guard(std::move(call))); }

 private:
  SdkScheduler& scheduler_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine
