/*
 * Builds the text lines of a recording and reads a whole recording back. ReadReplay goes through
 * the same text twice: the input script parser takes the finger and key lines, then a second pass
 * picks the header, the hashes and the end frame out of the lines that start with '#'. Writers and
 * readers share one format, so a change to a line builder needs the matching change in ReadReplay
 * or ParseHeader.
 */
#include "bot/replay/replay_file.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace bot {
namespace {

constexpr const char* kHeaderStart = "# riposte replay";

// The whole text must be digits of `base`: from_chars takes no leading space, sign or 0x, and
// "12a" fails because it stops before the end. `out` may still have been written then (12 here),
// so it counts only on true.
bool ParseUnsigned(const std::string& text, std::uint64_t& out, int base) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out, base);
  return !text.empty() && error == std::errc() && stop == end;
}

bool ParseFrame(const std::string& text, std::int64_t& out) {
  std::uint64_t frame = 0;
  if (!ParseUnsigned(text, frame, 10) || frame < 1) return false;
  out = static_cast<std::int64_t>(frame);
  return true;
}

// `key=value` words of the header line.
bool ParseHeader(std::istringstream& words, ReplayHeader& header) {
  // Both must be present and readable; the version may be missing, and unknown keys are passed
  // over.
  bool seed = false;
  bool content = false;
  std::string word;
  while (words >> word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) return false;
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (key == "seed") {
      seed = ParseUnsigned(value, header.seed, 10);
    } else if (key == "content") {
      content = ParseUnsigned(value, header.contentHash, 16);
    } else if (key == "version") {
      header.version = value;
    }
  }
  return seed && content;
}

}  // namespace

std::string HexOf(std::uint64_t value) {
  // Sixteen digits and the closing zero: 255 becomes 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string HeaderLine(const ReplayHeader& header) {
  // The version must hold no space: ParseHeader splits on spaces and refuses a word without '='.
  return std::string(kHeaderStart) + " seed=" + std::to_string(header.seed) +
         " content=" + HexOf(header.contentHash) + " version=" + header.version;
}

std::string HashLine(std::int64_t frame, std::uint64_t hash) {
  return "# hash " + std::to_string(frame) + " " + HexOf(hash);
}

std::string EndLine(std::int64_t frame) {
  return "# end " + std::to_string(frame);
}

ReplayReadResult ReadReplay(const std::string& text) {
  engine::InputScriptResult script = engine::ParseInputScript(text);
  if (!script.input) return {std::nullopt, script.error};
  ReplayFile replay;
  replay.input = std::move(*script.input);

  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Takes `number` by reference, so the message names the line being read when it is called.
  auto fail = [&number](const std::string& why) {
    return ReplayReadResult{std::nullopt, "line " + std::to_string(number) + ": " + why};
  };
  while (std::getline(lines, line)) {
    ++number;
    if (number == 1) {
      if (line.rfind(kHeaderStart, 0) != 0) return fail("not a replay: no header line");
      std::istringstream words(line.substr(std::string(kHeaderStart).size()));
      if (!ParseHeader(words, replay.header)) return fail("the header needs seed= and content=");
      continue;
    }
    std::istringstream words(line);
    std::string hash;
    std::string kind;
    // Input lines, blank lines and comments of one word end here.
    if (!(words >> hash >> kind) || hash != "#") continue;
    std::string frameText;
    std::int64_t frame = 0;
    if (kind == "hash") {
      std::string valueText;
      std::uint64_t value = 0;
      if (!(words >> frameText >> valueText) || !ParseFrame(frameText, frame) ||
          !ParseUnsigned(valueText, value, 16)) {
        return fail("a hash line is '# hash <frame> <16 hex digits>'");
      }
      // A frame listed twice keeps its later hash.
      replay.hashes[frame] = value;
    } else if (kind == "end") {
      if (!(words >> frameText) || !ParseFrame(frameText, frame)) {
        return fail("the end line is '# end <frame>'");
      }
      // Without an end line this stays 0, which ParseFrame never accepts as a frame.
      replay.endFrame = frame;
    }
  }
  if (number == 0) return {std::nullopt, "line 1: not a replay: the file is empty"};
  return {std::move(replay), ""};
}

}  // namespace bot
