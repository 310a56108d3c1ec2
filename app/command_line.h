#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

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
  glm::ivec2 size{540, 960};   // the window, or the headless screen, in pixels
  engine::DesktopAdsMode ads = engine::DesktopAdsMode::Earn;
  bool help = false;
  // Autoplay, recorded runs and their replays.
  bool autoplay = false;                // a bot plays, through the pointer
  bool autoplayAdverts = false;         // the bot watches advert offers
  bool autoplayParry = false;           // the bot meets announced blows with its blade
  std::optional<int> autoplayChapters;  // stop after this many chapters won
  std::string recordFile;               // write the run's input and state hashes
  std::string replayFile;               // play a recording back and check its hashes
};

// One flag: the parser and the usage text both read the table of these.
struct Flag {
  std::string_view name;     // "--frames"
  std::string_view value;    // what the value is called in the usage ("N"); empty for a switch
  std::string_view meaning;  // one line for the usage
  // Stores the value (empty for a switch) into the options; the fault when it is not
  // acceptable, worded to follow "bad value ... for --flag: ".
  std::optional<std::string> (*set)(std::string_view value, Options& options);

  // The flag as the usage and the README show it: "--frames N", "--headless".
  [[nodiscard]] std::string Synopsis() const;
};

// Every flag, in the order the usage lists them.
[[nodiscard]] std::span<const Flag> Flags();

struct ParseResult {
  std::optional<Options> options;  // empty when the command line is wrong
  std::string error;               // what was wrong, for the usage message
};

// Each flag at most once; numbers are plain decimals (no sign, no spaces, no hexadecimal) in
// their range; a file flag that names a folder is refused.
[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
[[nodiscard]] std::string Usage();

}  // namespace app
