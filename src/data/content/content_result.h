#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

// The outcome of loading authored content: the loaded value, or the one line that says which
// file, which JSON path and what is wrong. Start-up prints that line and exits with
// kContentFaultExitStatus; nothing is thrown.
namespace game {

inline constexpr int kContentFaultExitStatus = 3;

struct ContentFault {
  std::string line;  // "<file>: <json path>: <fault>"
};

template <class T>
class [[nodiscard]] ContentResult {
 public:
  ContentResult(T value) : outcome_(std::move(value)) {}             // NOLINT: implicit by design
  ContentResult(ContentFault fault) : outcome_(std::move(fault)) {}  // NOLINT

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok() && "value() of a failed content load");
    return std::get<T>(outcome_);
  }
  T&& value() && {
    assert(ok() && "value() of a failed content load");
    return std::get<T>(std::move(outcome_));
  }
  const std::string& fault() const {
    assert(!ok() && "fault() of a successful content load");
    return std::get<ContentFault>(outcome_).line;
  }

 private:
  std::variant<T, ContentFault> outcome_;
};

}  // namespace game
