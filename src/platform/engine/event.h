#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Keeps a handler subscribed for as long as it lives; destroy or Reset() it to unsubscribe.
// Holders such as components keep their tokens as members, so a destroyed subscriber can never
// be called.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::move(other.unsubscribe_)) {
    other.unsubscribe_ = nullptr;
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::move(other.unsubscribe_);
      other.unsubscribe_ = nullptr;
    }
    return *this;
  }
  // A copied component starts with no subscriptions of its own.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) {
    Reset();
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (unsubscribe_) {
      auto unsubscribe = std::move(unsubscribe_);
      unsubscribe_ = nullptr;
      unsubscribe();
    }
  }
  [[nodiscard]] bool active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// A multicast event. Handlers run in subscription order; raising with no subscriber does
// nothing. Handlers may subscribe or unsubscribe while the event runs: a handler removed during
// a raise is not called afterwards, one added during a raise waits for the next.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  // Subscriptions belong to one event object: a copy (a cloned component) starts empty.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const int key = ++state_->lastKey;
    state_->handlers.push_back({key, std::move(handler)});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, key] {
      if (auto state = weak.lock()) {
        auto& handlers = state->handlers;
        auto it = std::find_if(handlers.begin(), handlers.end(),
                               [key](const Entry& entry) { return entry.key == key; });
        if (it != handlers.end()) it->handler = nullptr;
        state->dirty = true;
      }
    });
  }

  void Raise(Args... args) {
    auto keep = state_;  // a handler may destroy the owner of this event
    const std::size_t count = keep->handlers.size();
    ++keep->raising;
    for (std::size_t i = 0; i < count; ++i) {
      if (keep->handlers[i].handler) {
        Handler handler = keep->handlers[i].handler;
        handler(args...);
      }
    }
    if (--keep->raising == 0 && keep->dirty) Compact(*keep);
  }

  [[nodiscard]] int SubscriberCount() const {
    return static_cast<int>(
        std::count_if(state_->handlers.begin(), state_->handlers.end(),
                      [](const Entry& entry) { return entry.handler != nullptr; }));
  }

 private:
  struct Entry {
    int key;
    Handler handler;
  };
  struct State {
    std::vector<Entry> handlers;
    int lastKey = 0;
    int raising = 0;
    bool dirty = false;
  };

  static void Compact(State& state) {
    std::erase_if(state.handlers, [](const Entry& entry) { return !entry.handler; });
    state.dirty = false;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
