#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/result.h"

namespace engine {

// The most bytes a file of each kind may hold. Each is far above what the game writes or
// ships, and low enough that a hostile or damaged file cannot exhaust memory.
struct ReadLimit {
  static constexpr std::size_t kContent = 4u << 20;
  static constexpr std::size_t kRecord = 1u << 20;  // the saved record and its siblings
  static constexpr std::size_t kPreferences = 64u << 10;
  static constexpr std::size_t kScript = 4u << 20;
  static constexpr std::size_t kFont = 32u << 20;
};

// The whole file as text. Only a regular file is read (a folder, a device such as /dev/zero,
// a FIFO or a socket is refused without blocking), and only when it holds at most `limit`
// bytes.
Result<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t limit);
// The file that a name relative to the folder gives (see ResolveInside), as text.
Result<std::string> ReadTextFileInside(const std::filesystem::path& folder, std::string_view name,
                                       std::size_t limit);

// Replaces the file so that a crash or power loss at any moment leaves either the old or the
// new contents under its name, never a mix: the text goes to "<file>.tmp" beside it and is
// synced, the current file is kept as "<file>.bak", the temporary is renamed over the file
// and the folder is synced. A stale temporary from an interrupted write is simply overwritten.
// Creates missing folders. On failure the file is as it was.
Result<> WriteTextFileAtomically(const std::filesystem::path& file, std::string_view text);

// Adds one line and its newline to the end of the file, creating it (and its folders) when
// missing. The line goes out in a single O_APPEND write, so lines from several writers never
// interleave and a crash can cut off at most the line being written. A line holding a newline
// is refused: it would read back as two records.
Result<> AppendLineToFile(const std::filesystem::path& file, std::string_view line);

// "<file>.bak": the version the last write replaced.
std::filesystem::path BackupPathOf(const std::filesystem::path& file);
// "<file>.tmp": where a write in progress puts the new version.
std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);

}  // namespace engine
