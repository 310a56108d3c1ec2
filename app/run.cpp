#include "run.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>

#include "backends.h"
#include "bot/sweep/sweep.h"
#include "command_line.h"
#include "data/content/content_loader.h"
#include "flow/game_session.h"
#include "flow/scenes/scenes.h"
#include "platform/engine/quoted_text.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "platform/engine/windowed_loop.h"
#include "platform/input/scripted_input.h"
#include "platform/render/screenshot.h"
#include "platform/storage/text_file.h"
#include "platform/ui/ui_system.h"
#include "run_drivers.h"
#include "sandbox_scene.h"
#include "save/save_mgr.h"
#include "window_host.h"

namespace app {
namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr double kDemoSeconds = 20.0;
constexpr double kDefaultScreenshotSeconds = 1.0;

// The --input script; null (after a message) when it cannot be read or is malformed.
std::shared_ptr<engine::ScriptedInput> ReadInputScript(const std::string& path, glm::vec2 window) {
  const engine::Result<std::string> text = engine::ReadTextFile(path, engine::ReadLimit::kScript);
  if (!text) {
    std::cerr << "riposte: cannot read input script: " << text.error() << "\n";
    return nullptr;
  }
  engine::InputScriptResult script = engine::ParseInputScript(text.value(), window);
  if (!script.input) {
    std::cerr << "riposte: " << path << ": " << script.error << "\n";
    return nullptr;
  }
  return std::make_shared<engine::ScriptedInput>(std::move(*script.input));
}

// Warns on stderr when saving fails, once for each cause rather than at every save; the game
// plays on with the record in memory and the last good file.
class SaveFailureWarning {
 public:
  void Check() {
    const std::optional<std::string>& failure = game::SaveMgr::SaveFailure();
    if (failure && failure != warned_) {
      std::cerr << "riposte: warning: progress could not be saved: " << *failure << "\n";
    }
    warned_ = failure;
  }

 private:
  std::optional<std::string> warned_;
};

bool ShouldStop(const Options& options, engine::Engine& engine) {
  if (options.frames && engine.time().frameCount() >= *options.frames) return true;
  if (options.seconds && engine.time().timeSeconds() + 1e-9 >= *options.seconds) return true;
  return false;
}

// Plays frames in real time at the display's refresh until asked to stop; while the window is
// in the background the game stands still, quiet, and the loop sleeps on the window's events.
void RunWindowed(const Options& options, engine::Engine& engine, Backends& backends,
                 SaveFailureWarning& warning, RunDrivers& drivers) {
  WindowHost host(*backends.window, *backends.events);
  engine::WindowedLoop loop(engine, host, [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  bool going = true;
  while (going && !backends.events->quitRequested() && !ShouldStop(options, engine)) {
    if (!loop.RunOnce()) continue;
    backends.events->TakeWindowEvents();
    // The keyboard is up only while a text field has the focus.
    if (const auto* ui = engine.GetSystem<engine::UiSystem>()) {
      backends.events->SetTextInputActive(ui->wantsTextInput());
    }
    going = drivers.AfterFrame(engine);
    warning.Check();
  }
}

// The headless demo's finger: after the splash, a press on the open play area, then strokes to
// the right that zigzag down and up, lifting between them, so the fighter walks up to the enemy
// and chops at it.
std::shared_ptr<engine::ScriptedInput> DemoFinger(double seconds) {
  auto finger = std::make_shared<engine::ScriptedInput>();
  const auto frames = static_cast<std::int64_t>(seconds / kHeadlessFrameSeconds);
  constexpr std::int64_t kFirstPress = 60;
  constexpr std::int64_t kStrokeFrames = 40;
  finger->Press(kFirstPress, {270, 330});
  finger->Release(kFirstPress + 2);
  glm::vec2 at{0, 0};
  for (std::int64_t frame = kFirstPress + 4; frame < frames; ++frame) {
    const std::int64_t inStroke = (frame - kFirstPress - 4) % kStrokeFrames;
    if (inStroke == 0) {
      at = {150, 330};
      finger->Press(frame, at);
    } else if (inStroke < kStrokeFrames - 4) {
      at += glm::vec2(8, (inStroke / 6) % 2 == 0 ? -12 : 6);
      finger->Move(frame, at);
    } else if (inStroke == kStrokeFrames - 4) {
      finger->Release(frame);
    }
  }
  return finger;
}

// Fixed frames as fast as the machine allows. An offscreen window waits for each frame to be
// drawn, or the frames it never shows would pile up in the driver; the last frame stays in the
// window for the screenshot.
void RunFixedFrames(const Options& options, engine::Engine& engine, Backends& backends,
                    SaveFailureWarning& warning, RunDrivers& drivers) {
  bool going = true;
  while (going && !ShouldStop(options, engine)) {
    engine.Tick(kHeadlessFrameSeconds);
    going = drivers.AfterFrame(engine);
    if (backends.window) backends.window->WaitUntilDrawn();
    warning.Check();
  }
}

bool IsStartableScene(std::string_view name) {
  return name == game::kSplashScene || name == game::kGameScene || name == kSandboxScene;
}

void ApplyDefaultDuration(Options& options) {
  if (options.frames || options.seconds) return;
  if (options.demo) options.seconds = kDemoSeconds;
  if (!options.screenshotFile.empty()) options.seconds = kDefaultScreenshotSeconds;
}

// `riposte sweep ...`: the balance sweep over this very binary.
int Sweep(std::vector<std::string> arguments) {
  arguments.erase(arguments.begin());
  const bot::SweepParse parsed =
      bot::ParseSweepArguments(arguments, std::filesystem::read_symlink("/proc/self/exe"));
  if (!parsed.settings) {
    std::cerr << "riposte: " << parsed.error << "\n" << bot::SweepUsage();
    return 2;
  }
  if (parsed.settings->help) {
    std::cout << bot::SweepUsage();
    return 0;
  }
  return bot::RunSweep(*parsed.settings);
}

}  // namespace

int Run(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "sweep") return Sweep(arguments);
  ParseResult parsed = ParseCommandLine(arguments);
  if (!parsed.options) {
    std::cerr << "riposte: " << parsed.error << "\n" << Usage();
    return 2;
  }
  Options options = *parsed.options;
  if (options.help) {
    std::cout << Usage();
    return 0;
  }
  const std::string firstScene =
      options.scene.empty() ? std::string(game::kSplashScene) : options.scene;
  // Checked before anything is opened or written.
  if (!IsStartableScene(firstScene)) {
    std::cerr << "riposte: no scene named " << engine::QuotedText(firstScene) << "\n" << Usage();
    return 2;
  }
  // Read before anything is opened or written, like the scene's name.
  std::shared_ptr<engine::ScriptedInput> script;
  if (!options.inputFile.empty()) {
    script = ReadInputScript(options.inputFile, options.size);
    if (!script) return 2;
  }
  RunDrivers drivers;
  if (const int status = drivers.Prepare(options); status != 0) return status;
  ApplyDefaultDuration(options);
  // The demo prints what happens: its trace goes to the terminal.
  if (options.demo && options.traceFile.empty()) options.traceFile = "/dev/stdout";
  if (!options.traceFile.empty() && !engine::Trace::Open(options.traceFile)) {
    std::cerr << "riposte: cannot write trace file '" << options.traceFile << "'\n";
    return 2;
  }
  if (options.seed) engine::Random::Shared().Seed(*options.seed);

  std::string backendError;
  std::unique_ptr<Backends> backends = OpenBackends(options, &backendError);
  if (!backends) {
    std::cerr << "riposte: " << backendError << "\n(use --headless to run without a display)\n";
    return 1;
  }

  game::GameSession session({*backends->renderer, *backends->audio, *backends->haptics});
  const std::string content = options.contentDir.empty() ? RIPOSTE_CONTENT_DIR : options.contentDir;
  const engine::Result<> loaded =
      session.Load({options.dataDir, content}, !backends->window, std::nullopt, options.ads);
  if (!loaded.ok()) {
    std::cerr << "riposte: " << loaded.error() << "\n";
    return game::kContentFaultExitStatus;
  }
  SaveFailureWarning saveWarning;
  saveWarning.Check();
  engine::Engine& engine = session.engine();
  engine.scenes().Register(std::string(kSandboxScene),
                           [&session](engine::Scene& scene) { BuildSandboxScene(session, scene); });
  std::shared_ptr<engine::InputSource> source = backends->events;
  if (script) source = script;
  if (options.demo && !script && !options.autoplay) {
    source = DemoFinger(options.seconds.value_or(kDemoSeconds));
  }
  if (const int status = drivers.Attach(options, engine, content, source); status != 0) {
    return status;
  }
  engine.input().SetSource(source);

  engine.scenes().Load(firstScene);
  saveWarning.Check();

  if (backends->window && options.screenshotFile.empty()) {
    RunWindowed(options, engine, *backends, saveWarning, drivers);
  } else {
    RunFixedFrames(options, engine, *backends, saveWarning, drivers);
  }
  if (!options.screenshotFile.empty()) {
    std::string error;
    if (!engine::WriteScreenshotPng(*backends->renderer, options.screenshotFile, &error)) {
      std::cerr << "riposte: " << error << "\n";
      return 1;
    }
  }
  return drivers.Finish(engine);
}

}  // namespace app
