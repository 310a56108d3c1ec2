#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/storage.h"

namespace game {

// Writes saved files (records, preferences) on a thread of its own, so that the syncs of a
// crash-safe write (Storage::WriteText) never hold up a frame. Text handed over while a write is in
// flight waits as its file's one pending text, and newer text for the same file replaces it: a
// burst of saves of one file writes it at most twice, and its last text always lands. Files are
// written in the order their pending texts were first handed over. The writer never logs; what
// each write came to is collected for the owner to take on its own thread, in the order the
// writes finished. Submit, WaitIdle and TakeFinished are called from one thread.
class SaveWriter {
 public:
  struct Job {
    engine::Storage* storage = nullptr;  // must outlive the job: see WaitIdle
    std::string name;
    std::string text;
  };
  struct Finished {
    const engine::Storage* storage = nullptr;
    std::string name;
    engine::Result<> written;
  };

  SaveWriter() = default;
  // Finishes what was handed over before the thread ends, so that nothing is lost.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands the text over and returns at once; the thread starts with the first job.
  void Submit(Job job);
  // Returns once nothing is pending or being written.
  void WaitIdle();
  // What the writes finished since the last call came to, oldest first.
  std::vector<Finished> TakeFinished();

 private:
  void WriteUntilStopped();

  std::mutex mutex_;
  std::condition_variable wake_;  // a job is pending, or the writer must stop
  std::condition_variable idle_;  // nothing is pending or being written
  std::vector<Job> pending_;      // one per file, oldest first
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<Finished> finished_;
  std::thread thread_;
};

}  // namespace game
