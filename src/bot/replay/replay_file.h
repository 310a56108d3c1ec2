#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/input/scripted_input.h"

namespace bot {

// Frames between the state hashes a recording keeps.
constexpr std::int64_t kHashEveryFrames = 60;

// What a recording was made with; a replay made elsewhere says where it differs.
struct ReplayHeader {
  std::uint64_t seed = 0;
  std::uint64_t contentHash = 0;
  std::string version;
};

// A recorded run: the scripted-input lines of its finger and keys, with comment lines that the
// input reader skips: the header first, a state hash every kHashEveryFrames frames and the
// frame the run ended on.
//   # riposte replay seed=7 content=00ab..ef version=0.4.0
//   61 press 270 250
//   # hash 60 0123456789abcdef
//   # end 600
struct ReplayFile {
  ReplayHeader header;
  engine::ScriptedInput input;
  std::map<std::int64_t, std::uint64_t> hashes;  // by frame
  std::int64_t endFrame = 0;
};

struct ReplayReadResult {
  std::optional<ReplayFile> replay;
  std::string error;  // "line N: what is wrong"
};

[[nodiscard]] ReplayReadResult ReadReplay(const std::string& text);

[[nodiscard]] std::string HeaderLine(const ReplayHeader& header);
[[nodiscard]] std::string HashLine(std::int64_t frame, std::uint64_t hash);
[[nodiscard]] std::string EndLine(std::int64_t frame);
[[nodiscard]] std::string HexOf(std::uint64_t value);

}  // namespace bot
