#pragma once

#include <functional>

namespace engine {

// Something that completes over several frames: a scene load, a store service request.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  [[nodiscard]] bool isDone() const { return done_; }
  // 0 to 1; a scene load reports 0.9 once loaded and 1 when it has replaced the scene.
  [[nodiscard]] float progress() const { return progress_; }

  void SetProgress(float progress) { progress_ = progress; }
  void Complete() {
    progress_ = 1.0f;
    done_ = true;
  }

 private:
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
