/*
 * Carries each coroutine frame from start to destruction. Launch runs it to its first suspension,
 * Arm moves the wait its awaitable left in the promise into the entry, and the two frame phases
 * resume entries whose wait is over, until Finish destroys the frame and wakes the routines
 * waiting on its id. Resumes nest, since a running routine may start or await another. Finished
 * entries stay in entries_ until Compact at the end of ResumeEndOfFrame, so positions and Entry
 * references stay valid while the loops run.
 */
#include "platform/engine/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/async_operation.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace engine {
namespace {

// Room for a busy fight's routines, so that starting one does not grow the lists.
constexpr std::size_t kEntriesReserved = 256;

// Waits scheduled from a sum of 1/60 s frames must not miss their frame by a rounding error.
constexpr double kTimeEpsilon = 1e-7;

// Set only while Resume is on the stack, so that awaiters can find their scheduler; null on a
// thread that is resuming nothing.
thread_local RoutineScheduler* runningScheduler = nullptr;

bool OwnerAlive(const Ref<Component>& owner) {
  Component* component = owner.get();
  return component && component->gameObject().activeInHierarchy();
}

}  // namespace

detail::WaitAwaiter WaitFor(std::shared_ptr<const AsyncOperation> operation) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Async;
  wait.operation = std::move(operation);
  return {std::move(wait)};
}

// The child runs nested inside the parent's own resume. If it ends there, Finish skips the parent,
// which is still marked running, so returning false is what lets the parent carry on. Otherwise
// the wait goes into the parent's promise, where Arm picks it up once the parent has suspended.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler* scheduler = RoutineScheduler::Running();
  assert(scheduler && "a routine can only await another routine while the engine runs it");
  id = scheduler->StartChild(std::move(child));
  if (!scheduler->IsRunning({id})) return false;  // finished synchronously: carry on at once
  scheduler->WaitOn(parent, id);
  return true;
}

// An empty handle or a finished routine does not suspend the caller. Nor does a missing scheduler,
// which is why await_suspend can use Running() unchecked.
bool RoutineHandle::Awaiter::await_ready() const noexcept {
  RoutineScheduler* scheduler = RoutineScheduler::Running();
  return !scheduler || !scheduler->IsRunning({id});
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) const noexcept {
  RoutineScheduler::Running()->WaitOn(waiting, id);
}

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
  entries_.reserve(kEntriesReserved);
  spareEntries_.reserve(kEntriesReserved);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
  }
}

RoutineScheduler* RoutineScheduler::Running() {
  return runningScheduler;
}

// A refused routine has run none of its body: it was created suspended, and its frame goes with
// the parameter. An accepted one may already have finished when its handle is returned.
RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" +
                 owner.gameObject().name() + "' is inactive!");
    return {};
  }
  return {Launch(std::move(routine), Ref<Component>(owner))};
}

std::uint64_t RoutineScheduler::StartChild(Routine routine) {
  assert(current_);
  return Launch(std::move(routine), current_->owner);
}

std::uint64_t RoutineScheduler::Launch(Routine routine, Ref<Component> owner) {
  std::unique_ptr<Entry> entry;
  if (spareEntries_.empty()) {
    entry = std::make_unique<Entry>();
  } else {
    entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    *entry = Entry{};
  }
  // Ids count up from 1, which leaves 0 for the empty handle and keeps entries_ sorted as new
  // entries are appended.
  entry->id = ++lastId_;
  entry->handle = routine.Release();
  entry->owner = owner;
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  const std::uint64_t id = started.id;
  Resume(started);
  return id;
}

void RoutineScheduler::WaitOn(Routine::Handle waiting, std::uint64_t routine) {
  waiting.promise().wait = RoutineWait{};
  waiting.promise().wait.kind = RoutineWait::Kind::Routine;
  waiting.promise().wait.routine = routine;
}

void RoutineScheduler::Resume(Entry& entry) {
  // Saved because resumes nest: after a child suspends, current_ must name the parent again, or
  // the parent's next child would get the wrong owner.
  Entry* outerEntry = current_;
  RoutineScheduler* outerScheduler = runningScheduler;
  current_ = &entry;
  runningScheduler = this;
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  current_ = outerEntry;
  runningScheduler = outerScheduler;

  if (entry.finished || entry.handle.done()) {
    Finish(entry);
    return;
  }
  Arm(entry);
}

void RoutineScheduler::Arm(Entry& entry) {
  entry.wait = std::move(entry.handle.promise().wait);
  // Moving leaves the old kind behind, so the promise is reset; a later suspension that sets no
  // wait then counts as None.
  entry.handle.promise().wait = RoutineWait{};
  switch (entry.wait.kind) {
    case RoutineWait::Kind::Seconds:
      // At 2.0 s of game time, a 0.5 s wait gives resumeAt 2.5; Ready adds kTimeEpsilon, so a
      // clock at 2.49999995 already passes.
      entry.resumeAt = time_.timeSeconds() + entry.wait.seconds;
      break;
    case RoutineWait::Kind::RealSeconds:
      entry.resumeAt = time_.unscaledTimeSeconds() + entry.wait.seconds;
      break;
    default:
      break;
  }
  // Every wait lasts at least until the next frame's routine phase.
  entry.resumeFrame = time_.frameCount() + 1;
}

bool RoutineScheduler::Ready(const Entry& entry) const {
  if (time_.frameCount() < entry.resumeFrame) return false;
  const RoutineWait& wait = entry.wait;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::EndOfFrame:
      return false;
    case RoutineWait::Kind::Seconds:
      return time_.timeSeconds() + kTimeEpsilon >= entry.resumeAt;
    case RoutineWait::Kind::RealSeconds:
      return time_.unscaledTimeSeconds() + kTimeEpsilon >= entry.resumeAt;
    case RoutineWait::Kind::Until:
      return wait.predicate();
    case RoutineWait::Kind::While:
      return !wait.predicate();
    case RoutineWait::Kind::Routine:
      return !IsRunning({wait.routine});
    case RoutineWait::Kind::Async:
      return !wait.operation || wait.operation->isDone();
  }
  return false;
}

// Waiters are woken whether the routine ended or was stopped. A running one is passed over, since
// its stored wait is the old one it has already been resumed from. A woken waiter that ends too
// comes back here, so a chain of parents can unwind in one call.
void RoutineScheduler::Finish(Entry& entry) {
  if (entry.handle) {
    entry.handle.destroy();
    entry.handle = {};
  }
  entry.finished = true;
  // A parent awaiting this routine carries on in the same phase, as if the child had returned.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& other = *entries_[i];
    if (!other.finished && !other.running && other.wait.kind == RoutineWait::Kind::Routine &&
        other.wait.routine == entry.id) {
      if (OwnerAlive(other.owner)) {
        Resume(other);
      } else {
        Finish(other);
      }
    }
  }
}

void RoutineScheduler::ResumeReady() {
  // The count is taken first, so routines started during the pass, which have already run to their
  // first wait, are left for a later one. Indexes are used because such starts can reallocate
  // entries_.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    if (!OwnerAlive(entry.owner)) {
      Finish(entry);
      continue;
    }
    if (Ready(entry)) Resume(entry);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.running || entry.wait.kind != RoutineWait::Kind::EndOfFrame) {
      continue;
    }
    if (!OwnerAlive(entry.owner)) {
      Finish(entry);
      continue;
    }
    Resume(entry);
  }
  Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry* entry = Find(handle.id);
  if (!entry) return;
  if (entry->running) {
    entry->finished = true;  // destroyed once it suspends
    return;
  }
  Finish(*entry);
}

// Unlike Finish, this wakes no waiters: another owner's routine waiting on one of these goes on
// when Ready next finds it no longer running. A running frame is only marked, as a coroutine may
// be destroyed only while suspended.
void RoutineScheduler::StopAllOf(const Component& owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.owner.id() != owner.id()) continue;
    if (entry.running) {
      entry.finished = true;
    } else {
      entry.handle.destroy();
      entry.handle = {};
      entry.finished = true;
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* entry = Find(handle.id);
  return entry && !entry->finished;
}

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const auto& entry) { return !entry->finished; }));
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), id,
      [](const std::unique_ptr<Entry>& entry, std::uint64_t wanted) { return entry->id < wanted; });
  if (found == entries_.end() || (*found)->id != id || (*found)->finished) return nullptr;
  return found->get();
}

void RoutineScheduler::Compact() {
  const auto done = [](const std::unique_ptr<Entry>& entry) {
    return entry->finished && !entry->running;
  };
  // Moved-out entries leave nulls, erased below before Find can dereference them. Erasing keeps
  // the order of the rest, which the binary search needs.
  for (std::unique_ptr<Entry>& entry : entries_) {
    if (done(entry)) spareEntries_.push_back(std::move(entry));
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry; });
}

}  // namespace engine
