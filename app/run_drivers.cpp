/*
 * Turns the command-line options into a chain of input sources and the checks that end a run.
 * Prepare edits the options in place, so it must run before anything reads the seed, length or
 * data folder from them. Attach then sets the source in a fixed order: replay, bot, recorder.
 * AfterFrame and Finish act on whichever optional members those two filled; an empty one means
 * that driver is off.
 */
#include "run_drivers.h"

#include <iostream>
#include <random>

#include "bot/autoplay.h"
#include "bot/replay/state_hash.h"
#include "platform/engine/engine.h"
#include "platform/input/scripted_input.h"
#include "platform/storage/text_file.h"

namespace app {
namespace {

// create_directory returns false when the folder already exists, so the loop draws another number
// until it has made a folder of its own, which the destructor can then delete whole.
std::filesystem::path MakeTemporaryFolder() {
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto folder = base / ("riposte-replay-" + std::to_string(entropy()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

}  // namespace

RunDrivers::~RunDrivers() {
  std::error_code ignored;
  // The path is set only for a folder Prepare made, so a data folder given by the user is left
  // alone. The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!temporaryDataFolder_.empty()) std::filesystem::remove_all(temporaryDataFolder_, ignored);
}

int RunDrivers::Prepare(Options& options) {
  if (!options.replayFile.empty()) {
    const engine::Result<std::string> text =
        engine::ReadTextFile(options.replayFile, engine::ReadLimit::kScript);
    if (!text) {
      std::cerr << "riposte: cannot read replay: " << text.error() << "\n";
      return 2;
    }
    bot::ReplayReadResult read = bot::ReadReplay(text.value());
    if (!read.replay) {
      std::cerr << "riposte: " << options.replayFile << ": " << read.error << "\n";
      return 2;
    }
    replay_ = std::move(read.replay);
    replayPath_ = options.replayFile;
    options.seed = replay_->header.seed;
    // The recorded length counts only when neither limit was given: an endFrame of 1800 then stops
    // the run at 1800 frames, and 0 sets no limit.
    if (!options.frames && !options.seconds && replay_->endFrame > 0) {
      options.frames = replay_->endFrame;
    }
    // A replay plays from a fresh record and never touches the player's.
    if (options.dataDir.empty()) {
      temporaryDataFolder_ = MakeTemporaryFolder();
      options.dataDir = temporaryDataFolder_.string();
    }
  }
  // A recording or a bot's run names its seed, so it can be played again.
  if (!options.seed && (options.autoplay || !options.recordFile.empty())) {
    // Attach takes the seed without a check for the bot and the recorder, so it must be set by
    // now.
    options.seed = std::random_device()();
  }
  chaptersToWin_ = options.autoplayChapters;
  return 0;
}

int RunDrivers::Attach(const Options& options, engine::Engine& engine,
                       const std::filesystem::path& contentFolder,
                       std::shared_ptr<engine::InputSource>& source) {
  const std::uint64_t contentHash = bot::ContentHash(contentFolder);
  if (replay_) {
    // Other content or another version only warns; the run goes on and the frame hashes decide
    // whether it differs.
    if (replay_->header.contentHash != contentHash) {
      std::cerr << "riposte: " << replayPath_ << " was recorded with other content\n";
    }
    if (replay_->header.version != RIPOSTE_VERSION) {
      std::cerr << "riposte: " << replayPath_ << " was recorded by version "
                << replay_->header.version << "\n";
    }
    source = std::make_shared<engine::ScriptedInput>(replay_->input);
    replayCheck_.emplace(replay_->hashes);
  }
  if (options.autoplay) {
    source = std::make_shared<bot::Autoplay>(
        engine,
        bot::AutoplaySettings{*options.seed, options.autoplayAdverts, options.autoplayParry});
    report_ = std::make_unique<bot::RunReport>(*options.seed);
  }
  if (!options.recordFile.empty()) {
    recording_ = std::make_unique<bot::Recording>();
    if (!recording_->Open(options.recordFile, {*options.seed, contentHash, RIPOSTE_VERSION})) {
      std::cerr << "riposte: cannot write recording '" << options.recordFile << "'\n";
      return 2;
    }
    // Wrapped last, so the recorder sits around whichever source was chosen above.
    source = recording_->Wrap(source);
  }
  return 0;
}

bool RunDrivers::AfterFrame(engine::Engine& engine) {
  if (recording_) recording_->AfterFrame(engine);
  if (replayCheck_) {
    mismatchFrame_ = replayCheck_->AfterFrame(engine);
    if (mismatchFrame_) return false;
  }
  // With no report or no chapter goal this stays true.
  return !(report_ && chaptersToWin_ && report_->chaptersWon() >= *chaptersToWin_);
}

int RunDrivers::Finish(engine::Engine& engine) {
  const std::int64_t frames = engine.time().frameCount();
  if (recording_) recording_->Finish(frames);
  if (report_) {
    // Counted from this object's construction, so loading since then is included.
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    std::cout << report_->Line(frames, engine.time().timeSeconds(), wall).dump() << std::endl;
  }
  // Checked last, so a mismatch still leaves a finished recording and a printed report.
  if (mismatchFrame_) {
    std::cerr << "riposte: " << replayPath_ << ": the game differs from the recording at frame "
              << *mismatchFrame_ << "\n";
    return kReplayMismatchExitStatus;
  }
  return 0;
}

}  // namespace app
