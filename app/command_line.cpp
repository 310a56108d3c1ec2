#include "command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

bool ParsePositiveSeconds(const std::string& text, double& out) {
  // from_chars for double is not in every standard library this builds with.
  try {
    std::size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && out > 0.0;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string Usage() {
  return "usage: riposte [flags]\n"
         "  --headless          no window and no sound; fixed 1/60 s frames, as fast as possible\n"
         "  --frames N          stop after N frames\n"
         "  --seconds S         stop after S seconds of game time\n"
         "  --seed N            seed the random source (same seed and input, same game)\n"
         "  --data-dir DIR      keep the saved record and preferences in DIR\n"
         "  --content DIR       read the authored content from DIR\n"
         "  --input FILE        play scripted input from FILE (see README.md)\n"
         "  --trace FILE        write one JSON line per state change, game event and scene load\n"
         "  --screenshot FILE   render offscreen and write a PNG after the frames or seconds\n"
         "  --scene NAME        start in scene NAME instead of the splash\n"
         "  --ads MODE          adverts: earn (default), fail (every show fails), none (none "
         "load)\n"
         "  --demo              the headless demo: a short run that prints what happens\n"
         "  --help              print this and exit\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--frames",
       [&](const std::string& v) {
         std::int64_t n = 0;
         if (!ParseNumber(v, n) || n <= 0) return false;
         options.frames = n;
         return true;
       }},
      {"--seconds",
       [&](const std::string& v) {
         double s = 0;
         if (!ParsePositiveSeconds(v, s)) return false;
         options.seconds = s;
         return true;
       }},
      {"--seed",
       [&](const std::string& v) {
         std::uint64_t n = 0;
         if (!ParseNumber(v, n)) return false;
         options.seed = n;
         return true;
       }},
      {"--data-dir",
       [&](const std::string& v) {
         options.dataDir = v;
         return !v.empty();
       }},
      {"--content",
       [&](const std::string& v) {
         options.contentDir = v;
         return !v.empty();
       }},
      {"--input",
       [&](const std::string& v) {
         options.inputFile = v;
         return !v.empty();
       }},
      {"--trace",
       [&](const std::string& v) {
         options.traceFile = v;
         return !v.empty();
       }},
      {"--screenshot",
       [&](const std::string& v) {
         options.screenshotFile = v;
         return !v.empty();
       }},
      {"--scene",
       [&](const std::string& v) {
         options.scene = v;
         return !v.empty();
       }},
      {"--ads",
       [&](const std::string& v) {
         const std::map<std::string, engine::DesktopAdsMode> modes = {
             {"earn", engine::DesktopAdsMode::Earn},
             {"fail", engine::DesktopAdsMode::Fail},
             {"none", engine::DesktopAdsMode::None}};
         const auto mode = modes.find(v);
         if (mode == modes.end()) return false;
         options.ads = mode->second;
         return true;
       }},
  };
  const std::map<std::string, bool*> switches = {
      {"--headless", &options.headless}, {"--demo", &options.demo}, {"--help", &options.help}};

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (auto sw = switches.find(flag); sw != switches.end()) {
      *sw->second = true;
      continue;
    }
    auto setter = valued.find(flag);
    if (setter == valued.end()) return {std::nullopt, "unknown flag '" + flag + "'"};
    if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
    const std::string& value = arguments[++i];
    if (!setter->second(value)) {
      return {std::nullopt, "bad value '" + value + "' for " + flag};
    }
  }
  return {options, ""};
}

}  // namespace app
