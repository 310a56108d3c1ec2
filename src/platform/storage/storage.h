#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/result.h"
#include "platform/storage/text_file.h"

namespace engine {

// The persistent data folder: the saved record, the preference store, analytics bookkeeping.
// Files are named relative to the folder, and names that would leave it are refused. Every
// write replaces its file atomically and keeps the version it replaced as "<name>.bak".
// The folder is created by the first write. WriteText may be called from a background
// writer while the main thread uses the other files.
class Storage {
 public:
  explicit Storage(std::filesystem::path folder) : folder_(std::move(folder)) {}
  virtual ~Storage() = default;

  // The folder given with --data-dir (empty when the flag was not given), else
  // $XDG_DATA_HOME/riposte, else ~/.local/share/riposte; a failure when neither variable
  // gives an absolute path.
  static Result<std::filesystem::path> ResolveFolder(const std::filesystem::path& dataDirFlag);
  // The name of the backup that WriteText keeps of a file.
  static std::string BackupName(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }

  // A name that is not a regular file of at most `limit` bytes is a failure (see ReadTextFile).
  Result<std::string> ReadText(std::string_view name, std::size_t limit = ReadLimit::kRecord) const;
  // A regular file by that name; false for a refused name too.
  bool Exists(std::string_view name) const;
  // Anything by that name: a file, a folder, a FIFO, a link (even one that leads nowhere).
  bool Taken(std::string_view name) const;
  // Virtual so that a test or a benchmark can stand in a slow or failing disk.
  virtual Result<> WriteText(std::string_view name, std::string_view text);
  // Adds one line to a log file such as events.jsonl (see AppendLineToFile): no temporary and
  // no backup, since an append never puts what is already there at risk.
  Result<> AppendLine(std::string_view name, std::string_view line);
  // Removes the file and its backup, so that a later write starts without history.
  // A file that does not exist is not a failure.
  Result<> Delete(std::string_view name);
  // Removes "<name>.tmp", the half-written version that an interrupted write leaves behind.
  Result<> RemoveLeftoverTemporary(std::string_view name);
  // Moves a file to another name, replacing what was there.
  Result<> Rename(std::string_view from, std::string_view to);

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
