/*
 * Keeps tweens in reusable slots, advances them in AfterUpdate and implements the handles that
 * control them. Start fills a slot and returns a handle with its index and generation; handle
 * calls go through Resolve and Find, which yield the tween only while that generation is current
 * and the tween is alive. While updating_ is set, ending a tween merely marks it, and its slot is
 * freed after the loop, so callbacks can kill tweens, including their own.
 */
#include "platform/tween/tween_system.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {
namespace {

// Room for a busy fight's freed slots, so that finishing a tween does not grow the list.
constexpr std::size_t kFreeSlotsReserved = 256;

}  // namespace

TweenSystem::TweenSystem() {
  freeSlots_.reserve(kFreeSlotsReserved);
}

TweenSystem* TweenSystem::Current() {
  Engine* engine = Engine::TryCurrent();
  TweenSystem* system = engine ? engine->GetSystem<TweenSystem>() : nullptr;
  if (!system) Log::Error("tween requested but no TweenSystem is installed");
  return system;
}

TweenHandle TweenSystem::Start(const Object* target, float duration,
                               std::unique_ptr<TweenAnimation> animation) {
  // Slots freed during an update wait for its end, so that a tween started from a callback
  // cannot take a slot the running loop has yet to reach.
  std::uint32_t slot = 0;
  if (!updating_ && !freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Tween& tween = slots_[slot].tween.emplace(duration, std::move(animation));
  if (target) {
    tween.target = Ref<Object>(const_cast<Object*>(target));
    // An empty reference alone cannot tell a tween that never had a target from one whose target
    // was destroyed; Alive needs this flag to end only the latter.
    tween.hasTarget = true;
  }
  return TweenHandle(this, slot, slots_[slot].generation);
}

bool TweenSystem::Alive(const Tween& tween) const {
  if (tween.finished) return false;
  if (tween.hasTarget && !tween.target) return false;
  if (tween.hasOwner && !tween.owner) return false;
  return true;
}

TweenSystem::Tween* TweenSystem::Find(const TweenHandle& handle) {
  if (handle.system_ != this || handle.slot_ >= slots_.size()) return nullptr;
  Slot& slot = slots_[handle.slot_];
  if (slot.generation != handle.generation_ || !slot.tween) return nullptr;
  return Alive(*slot.tween) ? &*slot.tween : nullptr;
}

void TweenSystem::Finish(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (!slot.tween) return;
  slot.tween->finished = true;
  if (updating_) return;  // a callback of this tween may be running: free at the loop's end
  slot.tween.reset();
  // The new generation makes old handles stale before the slot is reused: a handle of generation 1
  // no longer finds a tween stored under generation 2.
  ++slot.generation;
  freeSlots_.push_back(index);
}

void TweenSystem::KillAll() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) Finish(i);
}

int TweenSystem::activeCount() const {
  int count = 0;
  for (const Slot& slot : slots_) count += slot.tween && Alive(*slot.tween);
  return count;
}

void TweenSystem::Advance(Tween& tween, float delta) {
  const TweenStep step = tween.clock.Advance(delta);
  if (!step.playing) return;
  // Begin must precede the first Apply, which blends from the values it takes. A long frame can
  // start and complete a tween in the same call.
  if (step.started) tween.animation->Begin();
  tween.animation->Apply(step.progress);
  if (tween.onUpdate) {
    // The callback runs from a copy, as it may replace tween.onUpdate through a handle while it is
    // still executing.
    const std::function<void()> onUpdate = tween.onUpdate;
    onUpdate();
  }
  // onUpdate may have killed the tween or destroyed its target or owner, in which case onComplete
  // must not run.
  if (step.completed && Alive(tween)) {
    // Marked before the callback, so inside onComplete the tween's handle already reports it as
    // inactive.
    tween.finished = true;
    if (tween.onComplete) {
      const std::function<void()> onComplete = tween.onComplete;
      onComplete();
    }
  }
}

void TweenSystem::AfterUpdate(float delta) {
  updating_ = true;
  // The count is taken before the loop, so tweens that callbacks append wait for the next update.
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    std::optional<Tween>& tween = slots_[i].tween;
    if (!tween || !Alive(*tween) || tween->paused) continue;
    Advance(*tween, delta);
  }
  updating_ = false;
  // This sweep also frees tweens whose target or owner is gone, paused ones included. It has to
  // follow the reset of updating_, or Finish would only mark them again.
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].tween && !Alive(*slots_[i].tween)) Finish(i);
  }
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* tween = TweenSystem::Resolve(*this)) tween->clock.timing().delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* tween = TweenSystem::Resolve(*this)) tween->clock.timing().ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoopsYoyo() {
  if (auto* tween = TweenSystem::Resolve(*this)) {
    tween->clock.timing().yoyoForever = true;
  }
  return *this;
}

TweenHandle& TweenHandle::SetOwner(const Object& owner) {
  if (auto* tween = TweenSystem::Resolve(*this)) {
    tween->owner = Ref<Object>(const_cast<Object*>(&owner));
    tween->hasOwner = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto* tween = TweenSystem::Resolve(*this)) tween->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* tween = TweenSystem::Resolve(*this)) {
    tween->onComplete = std::move(callback);
  }
  return *this;
}

void TweenHandle::Pause() {
  // A paused tween's clock is not advanced, so a pause during the delay holds the delay too.
  if (auto* tween = TweenSystem::Resolve(*this)) tween->paused = true;
}

void TweenHandle::Play() {
  if (auto* tween = TweenSystem::Resolve(*this)) tween->paused = false;
}

void TweenHandle::Kill() {
  if (TweenSystem::Resolve(*this)) system_->Finish(slot_);
}

bool TweenHandle::IsActive() const {
  return TweenSystem::Resolve(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
  const auto* tween = TweenSystem::Resolve(*this);
  return tween && !tween->paused;
}

}  // namespace engine
