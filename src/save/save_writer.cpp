/*
 * Runs file writes on one background thread, with one mutex guarding the queue, the flags and the
 * results. Submit and the destructor signal wake_; the thread signals idle_ to WaitIdle once the
 * queue has drained. The lock is let go only for the write itself, so Submit never waits for a
 * write to finish.
 */
#include "save/save_writer.h"

#include <algorithm>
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
    const auto sameFile = std::find_if(pending_.begin(), pending_.end(), [&](const Job& waiting) {
      return waiting.storage == job.storage && waiting.name == job.name;
    });
    if (sameFile != pending_.end()) {
      *sameFile = std::move(job);
    } else {
      pending_.push_back(std::move(job));
    }
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { WriteUntilStopped(); });
  wake_.notify_one();
}

void SaveWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

std::vector<SaveWriter::Finished> SaveWriter::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void SaveWriter::WriteUntilStopped() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !pending_.empty() || stopping_; });
    // Stopping still writes what is pending: the loop ends only with nothing left.
    if (pending_.empty()) return;
    // The job leaves the queue before its write, so newer text for the same file finds no match in
    // Submit and queues as a fresh entry instead of touching the text being written.
    Job job = std::move(pending_.front());
    pending_.erase(pending_.begin());
    writing_ = true;
    lock.unlock();
    engine::Result<> written = job.storage->WriteText(job.name, job.text);
    lock.lock();
    writing_ = false;
    finished_.push_back({job.storage, std::move(job.name), std::move(written)});
    if (pending_.empty()) idle_.notify_all();
  }
}

}  // namespace game
