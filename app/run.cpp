#include "run.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "command_line.h"
#include "scenes.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "platform/input/scripted_input.h"

namespace app {
namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr double kDemoSeconds = 20.0;

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream contents;
  contents << file.rdbuf();
  text = contents.str();
  return true;
}

// Loads the --input script into the engine's input; false (after a message) when it is bad.
bool UseInputScript(const std::string& path, engine::Engine& engine) {
  std::string text;
  if (!ReadFile(path, text)) {
    std::cerr << "riposte: cannot read input script '" << path << "'\n";
    return false;
  }
  engine::InputScriptResult script = engine::ParseInputScript(text);
  if (!script.input) {
    std::cerr << "riposte: " << path << ": " << script.error << "\n";
    return false;
  }
  engine.input().SetSource(std::make_shared<engine::ScriptedInput>(std::move(*script.input)));
  return true;
}

bool ShouldStop(const Options& options, engine::Engine& engine) {
  if (options.frames && engine.time().frameCount() >= *options.frames) return true;
  if (options.seconds && engine.time().timeSeconds() + 1e-9 >= *options.seconds) return true;
  return false;
}

}  // namespace

int Run(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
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
  if (options.demo && !options.frames && !options.seconds) options.seconds = kDemoSeconds;

  if (!options.traceFile.empty() && !engine::Trace::Open(options.traceFile)) {
    std::cerr << "riposte: cannot write trace file '" << options.traceFile << "'\n";
    return 2;
  }

  if (options.seed) engine::Random::Shared().Seed(*options.seed);

  engine::Engine engine;
  if (!options.inputFile.empty() && !UseInputScript(options.inputFile, engine)) return 2;

  RegisterScenes(engine.scenes());
  const std::string firstScene = options.scene.empty() ? std::string(kFirstScene) : options.scene;
  if (!engine.scenes().IsRegistered(firstScene)) {
    std::cerr << "riposte: no scene named '" << firstScene << "'\n" << Usage();
    return 2;
  }
  engine.scenes().Load(firstScene);

  while (!ShouldStop(options, engine)) engine.Tick(kHeadlessFrameSeconds);
  return 0;
}

}  // namespace app
