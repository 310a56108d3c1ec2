#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// Why an operation failed, worded for the log: it names the file and the fault.
struct Failure {
  std::string message;
};

// A value, or the Failure that prevented it; Result<> carries no value. Failures are returned,
// never thrown, so that a bad file can only ever cost a log line.
template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result() requires std::is_same_v<T, std::monostate>
  = default;
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok() && "value() of a failed Result");
    return std::get<T>(state_);
  }
  T&& value() && {
    assert(ok() && "value() of a failed Result");
    return std::get<T>(std::move(state_));
  }
  const std::string& error() const {
    assert(!ok() && "error() of a successful Result");
    return failure().message;
  }
  // For passing a failure on as the failure of a Result of another type.
  const Failure& failure() const {
    assert(!ok() && "failure() of a successful Result");
    return std::get<Failure>(state_);
  }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace engine
