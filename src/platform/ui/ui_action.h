#pragma once

#include <functional>
#include <vector>

namespace engine {

// The handlers of a control (a button's click, a field's edits). Unlike an Event there are no
// tokens: handlers are added and all removed at once, as panels rewire their buttons. A copy
// (a cloned control) starts with none, since handlers capture the original's context.
template <class... Args>
class UiAction {
 public:
  UiAction() = default;
  UiAction(const UiAction&) {}
  UiAction& operator=(const UiAction&) { return *this; }

  void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAll() { handlers_.clear(); }
  [[nodiscard]] int count() const { return static_cast<int>(handlers_.size()); }

  // Runs the handlers present when it starts, in the order they were added; a handler may
  // add or remove handlers (or destroy the control) meanwhile.
  void Invoke(Args... args) const {
    const std::vector<std::function<void(Args...)>> running = handlers_;
    for (const auto& handler : running) handler(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace engine
