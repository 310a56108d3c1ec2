// Cold start to the first frame of the menu. "InProcess" times, inside one process, what the
// game does from nothing to the end of the first frame drawn with the menu's scene in place:
// the content read, the systems and templates built, the splash shown, the save loaded, the game
// scene and its interface built (headless, null renderer); the teardown is left out. "Process"
// times the whole program the way a player starts it, from exec to exit, stopped at that same
// frame: headless, and offscreen with a window, GL and a screenshot. Exit is included there, so
// it is an upper bound on the time to the first menu frame. Every run gets a fresh data folder,
// as on a first launch, on the disk or in memory: a headless first launch writes its record
// before going on, so on a busy disk its syncs outweigh the rest.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "flow/game_session.h"
#include "flow/scenes/scenes.h"
#include "platform/audio/audio_device.h"
#include "platform/haptics/haptics.h"
#include "platform/render/null_renderer.h"

extern char** environ;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMostFramesToTheMenu = 600;

// Where the data folder lives: the temporary folder's disk, whose syncs a first launch's saves
// wait for (headless runs write before a save returns), or memory, which leaves the work alone.
enum class DataDisk { kTemporary, kMemory };

std::filesystem::path DataRoot(DataDisk disk) {
  return disk == DataDisk::kMemory ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
}

struct FreshFolder {
  std::filesystem::path path;
  explicit FreshFolder(DataDisk disk)
      : path(DataRoot(disk) / ("riposte-cold-start-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path);
  }
  ~FreshFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
};

// The game as `riposte --headless` opens it, from the splash; returns the frame whose draw first
// showed the game scene (the menu), or 0 if it never came.
struct StartedGame {
  explicit StartedGame(DataDisk disk) : folder(disk) {}
  FreshFolder folder;
  engine::NullRenderer renderer;
  engine::NullAudioDevice audio;
  engine::NullHaptics haptics;
  std::unique_ptr<game::GameSession> session;

  std::int64_t RunToTheMenu() {
    renderer.SetWantsUi(false);
    session = std::make_unique<game::GameSession>(game::SessionDevices{renderer, audio, haptics});
    if (!session->Load({folder.path, RIPOSTE_CONTENT_DIR}, true).ok()) std::abort();
    engine::Engine& engine = session->engine();
    engine.scenes().Load(std::string(game::kSplashScene));
    bool menuBuilt = false;
    for (int frame = 0; frame < kMostFramesToTheMenu; ++frame) {
      engine.Tick(kFrameSeconds);
      // Scenes switch at the end of a frame: the next frame is the first to draw the menu.
      if (menuBuilt) return engine.time().frameCount();
      menuBuilt = engine.scenes().activeName() == game::kGameScene;
    }
    return 0;
  }
};

const char* DiskLabel(DataDisk disk) {
  return disk == DataDisk::kMemory ? "data in memory" : "data on disk";
}

// range(0): the DataDisk.
void BM_InProcess(benchmark::State& state) {
  const auto disk = static_cast<DataDisk>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<StartedGame>(disk);
    state.ResumeTiming();
    if (game->RunToTheMenu() == 0) state.SkipWithError("the menu never came");
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.SetLabel(DiskLabel(disk));
}
BENCHMARK(BM_InProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::int64_t FramesToTheMenu() {
  static const std::int64_t frames = StartedGame(DataDisk::kMemory).RunToTheMenu();
  return frames;
}

int RunGame(std::vector<std::string> arguments, bool offscreen) {
  std::vector<char*> argv;
  std::string program = RIPOSTE_BINARY;
  argv.push_back(program.data());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  if (offscreen) environment.emplace_back("SDL_VIDEODRIVER=offscreen");
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    return -1;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// range(0): 0 headless, 1 offscreen window with a screenshot of the menu; range(1): the
// DataDisk.
void BM_Process(benchmark::State& state) {
  const bool offscreen = state.range(0) != 0;
  const auto disk = static_cast<DataDisk>(state.range(1));
  const std::int64_t frames = FramesToTheMenu();
  if (frames == 0) {
    state.SkipWithError("the menu never came");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    FreshFolder folder(disk);
    std::vector<std::string> arguments{"--frames", std::to_string(frames), "--data-dir",
                                       folder.path.string()};
    if (offscreen) {
      arguments.push_back("--screenshot");
      arguments.push_back((folder.path / "menu.png").string());
    } else {
      arguments.push_back("--headless");
    }
    state.ResumeTiming();
    if (RunGame(arguments, offscreen) != 0) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
  }
  state.SetLabel(std::string(offscreen ? "offscreen, " : "headless, ") + DiskLabel(disk));
}
BENCHMARK(BM_Process)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
