#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bot/replay/replay_file.h"
#include "platform/input/input.h"

namespace engine {
class Engine;
}

namespace bot {

// Writes a run as it is played: the header, every frame's input and a state hash every
// kHashEveryFrames frames.
class Recording {
 public:
  // Opens (truncating) `path` and writes the header; false when it cannot be written.
  [[nodiscard]] bool Open(const std::string& path, const ReplayHeader& header);
  // The source to play from: `source`, with what it gives written down.
  [[nodiscard]] std::shared_ptr<engine::InputSource> Wrap(
      std::shared_ptr<engine::InputSource> source);
  void AfterFrame(engine::Engine& engine);
  void Finish(std::int64_t lastFrame);

 private:
  std::ofstream out_;
};

// Compares a replayed run with the hashes its recording kept.
class ReplayCheck {
 public:
  explicit ReplayCheck(std::map<std::int64_t, std::uint64_t> hashes) : hashes_(std::move(hashes)) {}

  // After each frame: the frame whose state differs from the recording, if this one does.
  [[nodiscard]] std::optional<std::int64_t> AfterFrame(engine::Engine& engine) const;

 private:
  std::map<std::int64_t, std::uint64_t> hashes_;
};

}  // namespace bot
