#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {

class Component;
class Time;

// Runs the timed routines of every component. A routine runs synchronously up to its first
// wait when started, then is resumed in the frame's routine phase (or at the frame's end) once
// its wait is over. It stops with its owner: when the owner is destroyed or its object is
// deactivated.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Refused (logged, empty handle) when the owner is not active.
  RoutineHandle Start(Routine routine, Component& owner);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] int RunningCount() const;

  // Frame phases.
  void ResumeReady();
  void ResumeEndOfFrame();

  // The scheduler resuming a routine on this thread (used by `co_await routine`).
  [[nodiscard]] static RoutineScheduler* Running();
  std::uint64_t StartChild(Routine routine);
  void WaitOn(Routine::Handle waiting, std::uint64_t routine);

 private:
  struct Entry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    RoutineWait wait;
    double resumeAt = 0.0;
    std::int64_t resumeFrame = 0;
    bool running = false;
    bool finished = false;
  };

  Entry* Find(std::uint64_t id) const;
  std::uint64_t Launch(Routine routine, Ref<Component> owner);
  void Resume(Entry& entry);
  void Arm(Entry& entry);
  [[nodiscard]] bool Ready(const Entry& entry) const;
  void Finish(Entry& entry);
  void Compact();

  const Time& time_;
  // In the order started, so in ascending ids: found by a binary search.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spareEntries_;  // finished ones, to be started again
  std::uint64_t lastId_ = 0;
  Entry* current_ = nullptr;
};

}  // namespace engine
