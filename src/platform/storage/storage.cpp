/*
 * Turns names in the data folder into paths and carries out the file work on them. Each operation
 * on a file resolves its name first, so a refused name ends the call before the disk is touched.
 * Reading, writing and appending are passed on to the text file functions, while deleting and
 * renaming are done here. The object holds just the folder path, with no open files or cached
 * contents between calls.
 */
#include "platform/storage/storage.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/storage/safe_name.h"
#include "platform/storage/text_file.h"

namespace engine {
namespace {

using std::filesystem::path;

// An environment variable that holds an absolute path; relative ones are ignored, as the
// XDG base directory rules ask.
std::optional<path> AbsolutePathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset, so the caller moves on to its next choice.
  if (value == nullptr || *value == '\0') return std::nullopt;
  path result(value);
  if (!result.is_absolute()) return std::nullopt;
  return result;
}

Result<> RemoveIfPresent(const path& file) {
  std::error_code error;
  // A missing file makes remove return false without setting the error, so it counts as success
  // here.
  std::filesystem::remove(file, error);
  if (error) return Failure{"Could not delete " + file.string() + ": " + error.message()};
  return {};
}

}  // namespace

Result<path> Storage::ResolveFolder(const path& dataDirFlag) {
  // The flag is used as given, even when relative; the absolute path rule is for the variables
  // alone.
  if (!dataDirFlag.empty()) return dataDirFlag;
  if (auto dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME")) return *dataHome / "riposte";
  if (auto home = AbsolutePathFromEnvironment("HOME")) {
    return *home / ".local" / "share" / "riposte";
  }
  return Failure{"No data folder: give --data-dir, or set XDG_DATA_HOME or HOME"};
}

// Works on the name alone, without the folder: "a.json" gives "a.json.bak".
std::string Storage::BackupName(std::string_view name) {
  return BackupPathOf(path(name)).string();
}

Result<std::string> Storage::ReadText(std::string_view name, std::size_t limit) const {
  return ReadTextFileInside(folder_, name, limit);
}

bool Storage::Exists(std::string_view name) const {
  Result<path> file = ResolveInside(folder_, name);
  std::error_code error;
  // Follows links, so a link to a regular file counts. With the error code, a lookup that fails
  // gives false and does not throw.
  return file && std::filesystem::is_regular_file(file.value(), error);
}

bool Storage::Taken(std::string_view name) const {
  Result<path> file = ResolveInside(folder_, name);
  std::error_code error;
  // symlink_status examines the link itself and not its target, which is why a dangling link still
  // counts.
  return file && std::filesystem::exists(std::filesystem::symlink_status(file.value(), error));
}

Result<> Storage::WriteText(std::string_view name, std::string_view text) {
  Result<path> file = ResolveInside(folder_, name);
  if (!file) return file.failure();
  return WriteTextFileAtomically(file.value(), text);
}

Result<> Storage::AppendLine(std::string_view name, std::string_view line) {
  Result<path> file = ResolveInside(folder_, name);
  if (!file) return file.failure();
  return AppendLineToFile(file.value(), line);
}

Result<> Storage::Delete(std::string_view name) {
  Result<path> file = ResolveInside(folder_, name);
  if (!file) return file.failure();
  // The file goes first; if that fails, the backup is left where it is.
  if (Result<> removed = RemoveIfPresent(file.value()); !removed) return removed;
  return RemoveIfPresent(BackupPathOf(file.value()));
}

Result<> Storage::RemoveLeftoverTemporary(std::string_view name) {
  Result<path> file = ResolveInside(folder_, name);
  if (!file) return file.failure();
  return RemoveIfPresent(TemporaryPathOf(file.value()));
}

Result<> Storage::Rename(std::string_view from, std::string_view to) {
  Result<path> source = ResolveInside(folder_, from);
  if (!source) return source.failure();
  Result<path> target = ResolveInside(folder_, to);
  if (!target) return target.failure();
  std::error_code error;
  // Replaces an existing target in one step and, unlike WriteText, keeps no backup of it.
  std::filesystem::rename(source.value(), target.value(), error);
  if (error) {
    return Failure{"Could not rename " + source.value().string() + " to " +
                   target.value().string() + ": " + error.message()};
  }
  return {};
}

}  // namespace engine
