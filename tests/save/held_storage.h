#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/storage/storage.h"

namespace test_support {

// A data folder whose writes of one file can be held at the door, as a busy disk holds them,
// and counted. Other files are written at once.
class HeldStorage : public engine::Storage {
 public:
  // A hold lets go by itself after this long: a save that waited for the held disk would
  // otherwise wait for ever, and such a fault must fail its test rather than hang it.
  static constexpr std::chrono::seconds kLongestHold{5};

  HeldStorage(std::filesystem::path folder, std::string_view heldName)
      : Storage(std::move(folder)), heldName_(heldName) {}

  engine::Result<> WriteText(std::string_view name, std::string_view text) override {
    if (name != heldName_) return Storage::WriteText(name, text);
    {
      std::unique_lock lock(mutex_);
      ++started_;
      changed_.notify_all();
      changed_.wait_for(lock, kLongestHold, [this] { return !held_; });
    }
    return Storage::WriteText(name, text);
  }

  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    changed_.notify_all();
  }
  // Returns once `count` writes of the held file have begun.
  void WaitForWrites(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= count; });
  }
  int writes() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::string heldName_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  int started_ = 0;
};

}  // namespace test_support
