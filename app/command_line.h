#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/services.h"

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  bool demo = false;                   // the headless demo that ./play runs without a display
  std::optional<std::int64_t> frames;  // stop after this many frames
  std::optional<double> seconds;       // stop after this much game time
  std::optional<std::uint64_t> seed;
  std::string dataDir;         // empty: the platform's data folder
  std::string contentDir;      // empty: the repository's content/
  std::string inputFile;       // scripted input
  std::string traceFile;       // one JSON line per transition, event and load
  std::string screenshotFile;  // render offscreen, write a PNG, exit
  std::string scene;           // start in this scene instead of the splash
  engine::DesktopAdsMode ads = engine::DesktopAdsMode::Earn;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;  // empty when the command line is wrong
  std::string error;               // what was wrong, for the usage message
};

[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string Usage();

}  // namespace app
