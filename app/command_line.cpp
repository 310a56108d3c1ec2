/*
 * Turns the argument list into Options, driven by one table that pairs each flag's name and usage
 * text with the function that checks and stores its value. ParseCommandLine finds the row for an
 * argument, takes the next argument as its value when the row names one, and calls the row's
 * setter. Usage prints the same rows, so one new row serves both. Setters return a Fault, empty on
 * success, and the first fault ends the parse. Rules that span several flags are checked after the
 * loop, so the order of the flags does not matter to them.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/engine/quoted_text.h"

namespace app {
namespace {

using Fault = std::optional<std::string>;

constexpr std::int64_t kMostFrames = 1'000'000'000;
// At 1/60 s a frame this is 600,000,000 frames, which stays below kMostFrames.
constexpr double kMostSeconds = 10'000'000;  // game time: about four months

// Empty text has to be refused by hand, because all_of is true for an empty range.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits only: from_chars alone would take a sign.
template <class Number>
std::optional<Number> PlainInteger(std::string_view text) {
  Number out{};
  if (!AllDigits(text)) return std::nullopt;
  // A number too large for the type comes back as an error, not a wrapped value: "99999999999"
  // gives no result for a 32-bit int.
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return out;
}

// Digits with at most one decimal point between digits: no sign, exponent, "inf", "nan",
// hexadecimal or spaces, which strtod would all accept.
std::optional<double> PlainDecimal(std::string_view text) {
  // Only the first point splits the text, so a second one lands in the right half and fails there:
  // "1.2.3" becomes "1" and "2.3". Both ".5" and "5." fail because one half is empty.
  const std::size_t point = text.find('.');
  const bool plain = point == std::string_view::npos
                         ? AllDigits(text)
                         : AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
  if (!plain) return std::nullopt;
  // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  // Several hundred digits pass the digit test but overflow to infinity.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Zero is refused because ShouldStop would then end the run before its first frame.
Fault SetFrames(std::string_view value, Options& options) {
  const auto frames = PlainInteger<std::int64_t>(value);
  if (!frames || *frames < 1 || *frames > kMostFrames) {
    return "expected a whole number from 1 to " + std::to_string(kMostFrames);
  }
  options.frames = *frames;
  return std::nullopt;
}

Fault SetSeconds(std::string_view value, Options& options) {
  const auto seconds = PlainDecimal(value);
  // Besides "0" and "0.0", this refuses a decimal so small that it rounds to zero.
  if (!seconds || !(*seconds > 0) || *seconds > kMostSeconds) {
    return "expected a decimal number above 0 and at most " +
           std::to_string(static_cast<std::int64_t>(kMostSeconds));
  }
  options.seconds = *seconds;
  return std::nullopt;
}

// Every value of the type is a valid seed, so only non-digits and overflow fail. A seed of 0 still
// differs from no seed, as the field is optional.
Fault SetSeed(std::string_view value, Options& options) {
  const auto seed = PlainInteger<std::uint64_t>(value);
  if (!seed) return std::string("expected a whole number from 0 to 18446744073709551615");
  options.seed = *seed;
  return std::nullopt;
}

// An empty string in Options means the flag was not given, so an explicitly empty value must not
// be stored as if it were a choice.
Fault NotEmpty(std::string_view value) {
  if (value.empty()) return std::string("expected a value");
  return std::nullopt;
}

// A file to read or write: a folder there is a mistake that would only show later.
Fault FilePath(std::string_view value, std::string& into) {
  if (Fault empty = NotEmpty(value)) return empty;
  std::error_code error;
  // The error_code form does not throw. A path that does not exist yet gives false and is
  // accepted, which the flags that write a file rely on.
  if (std::filesystem::is_directory(std::filesystem::path(value), error)) {
    return std::string("it is a folder, not a file");
  }
  into = value;
  return std::nullopt;
}

Fault Text(std::string_view value, std::string& into) {
  if (Fault empty = NotEmpty(value)) return empty;
  into = value;
  return std::nullopt;
}

Fault SetAds(std::string_view value, Options& options) {
  constexpr std::pair<std::string_view, engine::DesktopAdsMode> kModes[] = {
      {"earn", engine::DesktopAdsMode::Earn},
      {"fail", engine::DesktopAdsMode::Fail},
      {"none", engine::DesktopAdsMode::None}};
  // The match is exact, so "Earn" is refused, and a refused value leaves the mode as it was.
  for (const auto& [name, mode] : kModes) {
    if (name == value) {
      options.ads = mode;
      return std::nullopt;
    }
  }
  return std::string("expected earn, fail or none");
}

// Turns autoplay on as well, so the flag works alone and counts as autoplay in the check on what
// drives the finger.
Fault SetAutoplayChapters(std::string_view value, Options& options) {
  constexpr int kMostChapters = 1000;
  const auto chapters = PlainInteger<int>(value);
  if (!chapters || *chapters < 1 || *chapters > kMostChapters) {
    return "expected a whole number from 1 to " + std::to_string(kMostChapters);
  }
  options.autoplayChapters = *chapters;
  options.autoplay = true;
  return std::nullopt;
}

// "WxH" in window pixels, each side from 200 to 4096: a phone's shape at any scale the desktop
// can show.
Fault SetSize(std::string_view value, Options& options) {
  constexpr int kSmallest = 200;
  constexpr int kLargest = 4096;
  // "540x1170" splits into 540 and 1170. Without an 'x' the height has to be set empty by hand:
  // npos + 1 wraps to 0, so "540" would otherwise be read again as the height and pass as 540x540.
  // A second 'x' ends up in the height and fails as a non-digit.
  const std::size_t cross = value.find('x');
  const auto width = PlainInteger<int>(value.substr(0, cross));
  const auto height =
      cross == std::string_view::npos ? std::nullopt : PlainInteger<int>(value.substr(cross + 1));
  if (!width || !height || *width < kSmallest || *width > kLargest || *height < kSmallest ||
      *height > kLargest) {
    return "expected WIDTHxHEIGHT, each a whole number from " + std::to_string(kSmallest) + " to " +
           std::to_string(kLargest);
  }
  options.size = {*width, *height};
  return std::nullopt;
}

// Cannot fail; it returns a Fault only so that a switch's setter has the same shape as the others.
Fault Switch(bool& field) {
  field = true;
  return std::nullopt;
}

// An empty second column marks a switch, for which the parser takes no further argument. The
// setters are plain functions or lambdas without captures, because `set` is a function pointer.
// Names must be unique, as FindFlag returns the first match.
constexpr Flag kFlags[] = {
    {"--headless", "", "no window and no sound; fixed 1/60 s frames, as fast as possible",
     [](std::string_view, Options& o) { return Switch(o.headless); }},
    {"--frames", "N", "stop after N frames", SetFrames},
    {"--seconds", "S", "stop after S seconds of game time", SetSeconds},
    {"--seed", "N", "seed the random source (same seed and input, same game)", SetSeed},
    {"--data-dir", "DIR", "keep the saved record and preferences in DIR",
     [](std::string_view v, Options& o) { return Text(v, o.dataDir); }},
    {"--content", "DIR", "read the authored content from DIR",
     [](std::string_view v, Options& o) { return Text(v, o.contentDir); }},
    {"--input", "FILE", "play scripted input from FILE (see README.md)",
     [](std::string_view v, Options& o) { return FilePath(v, o.inputFile); }},
    {"--trace", "FILE", "write one JSON line per state change, game event and scene load",
     [](std::string_view v, Options& o) { return FilePath(v, o.traceFile); }},
    {"--screenshot", "FILE", "render offscreen and write a PNG after the frames or seconds",
     [](std::string_view v, Options& o) { return FilePath(v, o.screenshotFile); }},
    {"--scene", "NAME", "start in scene NAME instead of the splash",
     [](std::string_view v, Options& o) { return Text(v, o.scene); }},
    {"--size", "WxH", "the window (or screenshot) in pixels, such as 540x1170 for a tall phone",
     SetSize},
    {"--ads", "MODE", "adverts: earn (default), fail (every show fails), none (none load)", SetAds},
    {"--demo", "", "the headless demo: a short run that prints what happens",
     [](std::string_view, Options& o) { return Switch(o.demo); }},
    {"--help", "", "print this and exit",
     [](std::string_view, Options& o) { return Switch(o.help); }},
    {"--autoplay", "", "a bot plays through the pointer; prints a JSON line of the run",
     [](std::string_view, Options& o) { return Switch(o.autoplay); }},
    {"--autoplay-adverts", "", "the bot watches advert offers instead of declining them",
     [](std::string_view, Options& o) {
       // The option means nothing without the bot, so it starts the bot too.
       o.autoplay = true;
       return Switch(o.autoplayAdverts);
     }},
    {"--autoplay-parry", "", "the bot meets the blows it sees announced with its blade",
     [](std::string_view, Options& o) {
       o.autoplay = true;
       return Switch(o.autoplayParry);
     }},
    {"--autoplay-chapters", "N", "stop once the bot has won N chapters", SetAutoplayChapters},
    {"--record", "FILE", "write the run's input and a state hash every 60 frames",
     [](std::string_view v, Options& o) { return FilePath(v, o.recordFile); }},
    {"--replay", "FILE", "play a recording back; status 4 at the first frame that differs",
     [](std::string_view v, Options& o) { return FilePath(v, o.replayFile); }},
};

// The name must match in full, so "--frames=10" is an unknown flag. The pointer leads into the
// constant table and stays valid for the whole run.
const Flag* FindFlag(std::string_view name) {
  const auto found = std::find_if(std::begin(kFlags), std::end(kFlags),
                                  [&](const Flag& f) { return f.name == name; });
  return found == std::end(kFlags) ? nullptr : found;
}

}  // namespace

std::string Flag::Synopsis() const {
  std::string synopsis(name);
  if (!value.empty()) {
    synopsis += ' ';
    synopsis += value;
  }
  return synopsis;
}

std::span<const Flag> Flags() {
  return kFlags;
}

std::string Usage() {
  // The meanings line up two spaces after the longest flag.
  std::size_t longest = 0;
  // The longest is "--autoplay-chapters N" with 21 characters, so the meanings start after 2 + 21
  // + 2 = 25 columns. A longer flag moves the column by itself.
  for (const Flag& flag : kFlags) longest = std::max(longest, flag.Synopsis().size());
  std::string usage =
      "usage: riposte [flags]\n       riposte sweep [flags]  autoplay many seeds; see README.md\n";
  for (const Flag& flag : kFlags) {
    std::string left = "  ";
    left += flag.Synopsis();
    left.resize(2 + longest + 2, ' ');
    usage += left;
    usage += flag.meaning;
    usage += '\n';
  }
  return usage;
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  // Holds views of the table's own names, which outlive the parse.
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const Flag* flag = FindFlag(name);
    if (flag == nullptr) return {std::nullopt, "unknown flag " + engine::QuotedText(name)};
    if (!given.insert(flag->name).second) {
      return {std::nullopt, std::string(flag->name) + " is given more than once"};
    }
    std::string_view value;
    if (!flag->value.empty()) {
      if (i + 1 >= arguments.size()) return {std::nullopt, name + " needs a value"};
      // The next argument is taken whatever it looks like: "--scene --demo" asks for a scene
      // called "--demo" and does not start the demo. The increment keeps the loop from reading the
      // value as a flag.
      value = arguments[++i];
    }
    if (Fault fault = flag->set(value, options)) {
      return {std::nullopt,
              "bad value " + engine::QuotedText(value) + " for " + name + ": " + *fault};
    }
  }
  // One thing drives the finger, and a replay is not recorded again.
  const int drivers = (options.autoplay ? 1 : 0) + (options.inputFile.empty() ? 0 : 1) +
                      (options.replayFile.empty() ? 0 : 1);
  // The other autoplay flags count here too, since each sets `autoplay`.
  if (drivers > 1) return {std::nullopt, "--autoplay, --input and --replay exclude each other"};
  // Recording remains possible with --input or --autoplay.
  if (!options.recordFile.empty() && !options.replayFile.empty()) {
    return {std::nullopt, "--record and --replay exclude each other"};
  }
  return {options, ""};
}

}  // namespace app
