#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "bot/replay/replay_file.h"
#include "bot/replay/replay_session.h"
#include "bot/run_report.h"
#include "command_line.h"
#include "platform/input/input.h"

namespace engine {
class Engine;
}

namespace app {

// Exit status of a replay that does not play as it was recorded.
constexpr int kReplayMismatchExitStatus = 4;

// Wires what drives a run besides a hand: the autoplay bot, the recorder and a replay with its
// checks. Prepare settles the seed, the data folder and the length the flags imply before the
// session loads; Attach makes the input after it; AfterFrame runs after every frame; Finish
// writes the recording's end and the bot's report.
class RunDrivers {
 public:
  RunDrivers() = default;
  ~RunDrivers();
  RunDrivers(const RunDrivers&) = delete;
  RunDrivers& operator=(const RunDrivers&) = delete;

  // 0, or the exit status after a message.
  [[nodiscard]] int Prepare(Options& options);
  // `source` is what would drive the run without them (the window, a script); it becomes the
  // bot, the replay's script, and what the recorder keeps.
  [[nodiscard]] int Attach(const Options& options, engine::Engine& engine,
                           const std::filesystem::path& contentFolder,
                           std::shared_ptr<engine::InputSource>& source);
  // False to stop the run: a replay has parted from its recording, or the bot has won the
  // chapters asked for.
  [[nodiscard]] bool AfterFrame(engine::Engine& engine);
  // The exit status.
  [[nodiscard]] int Finish(engine::Engine& engine);

 private:
  std::optional<bot::ReplayFile> replay_;
  std::string replayPath_;
  std::optional<bot::ReplayCheck> replayCheck_;
  std::optional<std::int64_t> mismatchFrame_;
  std::unique_ptr<bot::Recording> recording_;
  std::unique_ptr<bot::RunReport> report_;
  std::optional<int> chaptersToWin_;
  std::filesystem::path temporaryDataFolder_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace app
