#include "save/save_writer.h"

#include <utility>

namespace game {

SaveWriter::~SaveWriter() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWriter::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(job);
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { WriteUntilStopped(); });
  wake_.notify_one();
}

void SaveWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::vector<engine::Result<>> SaveWriter::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void SaveWriter::WriteUntilStopped() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    // Stopping still writes what is pending: the loop ends only with nothing left.
    if (!pending_) return;
    Job job = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    engine::Result<> written = job.storage->WriteText(job.name, job.text);
    lock.lock();
    writing_ = false;
    finished_.push_back(std::move(written));
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace game
