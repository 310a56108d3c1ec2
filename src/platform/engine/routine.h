#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/recycled_blocks.h"

namespace engine {

class AsyncOperation;

// What a suspended routine waits for. Written by the awaitables below, read by the scheduler.
struct RoutineWait {
  enum class Kind {
    None,
    Seconds,
    RealSeconds,
    NextFrame,
    EndOfFrame,
    Until,
    While,
    Routine,
    Async
  };
  Kind kind = Kind::None;
  double seconds = 0.0;  // Seconds, RealSeconds: how long, from the moment of the wait
  std::function<bool()> predicate;
  std::uint64_t routine = 0;
  std::shared_ptr<const AsyncOperation> operation;
};

// A timed routine: a C++20 coroutine that a component starts and the engine resumes when what
// it waits for has happened. Write them as member functions or free functions that take their
// inputs by value; a capturing lambda's captures die with the lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    // Routines start and end all through play: their frames are recycled.
    static void* operator new(std::size_t size) { return TakeRecycledBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      GiveBackRecycledBlock(frame, size);
    }

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

  // `co_await AnotherRoutine()` starts it on the same owner and resumes when it has finished.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  std::uint64_t id = 0;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// Identifies a started routine; empty when the start was refused.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }

  // `co_await handle` waits until that routine has finished (or was stopped).
  struct Awaiter {
    std::uint64_t id;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return {id}; }
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for seconds of game (scaled) time: frozen while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {{RoutineWait::Kind::Seconds, seconds, {}, 0, {}}};
}
// Waits for seconds of wall time, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {{RoutineWait::Kind::RealSeconds, seconds, {}, 0, {}}};
}
// Resumes in the next frame's routine phase.
inline detail::WaitAwaiter NextFrame() {
  return {{RoutineWait::Kind::NextFrame, 0, {}, 0, {}}};
}
// Resumes at the end of this frame, after rendering.
inline detail::WaitAwaiter EndOfFrame() {
  return {{RoutineWait::Kind::EndOfFrame, 0, {}, 0, {}}};
}
// Resumes in the first routine phase in which the predicate holds (checked once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {{RoutineWait::Kind::Until, 0, std::move(predicate), 0, {}}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return {{RoutineWait::Kind::While, 0, std::move(predicate), 0, {}}};
}
// Waits until an asynchronous operation (a scene load, a service call) is done.
detail::WaitAwaiter WaitFor(std::shared_ptr<const AsyncOperation> operation);

}  // namespace engine
