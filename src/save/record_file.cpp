#include "save/record_file.h"

namespace game {
namespace {

// The first free "<name>.unreadable-<n>", so that several bad files over time are all kept.
std::string AsideName(const engine::Storage& storage, std::string_view name) {
  for (int n = 1;; ++n) {
    std::string aside = std::string(name) + ".unreadable-" + std::to_string(n);
    if (!storage.Taken(aside)) return aside;
  }
}

// Reads one version of the file; an unreadable one is logged and moved aside.
bool ReadVersion(engine::Storage& storage, const std::string& version,
                 const RecordTextReader& read) {
  engine::Result<std::string> text = storage.ReadText(version);
  std::optional<std::string> failure = text ? read(text.value()) : text.error();
  if (!failure) return true;
  engine::Log::Error("Failed to read JSON at filePath: " + RecordFilePath(storage, version));
  engine::Log::Error(*failure);
  const std::string aside = AsideName(storage, version);
  if (engine::Result<> moved = storage.Rename(version, aside); moved) {
    engine::Log::Warning("Kept the unreadable " + RecordFilePath(storage, version) + " as " +
                         aside);
  } else {
    engine::Log::Error(moved.error());
  }
  return false;
}

}  // namespace

std::string RecordFilePath(const engine::Storage& storage, std::string_view name) {
  return (storage.folder() / std::string(name)).string();
}

bool ReadRecordFile(engine::Storage& storage, std::string_view name, const RecordTextReader& read) {
  const std::string file(name);
  if (engine::Result<> removed = storage.RemoveLeftoverTemporary(name); !removed) {
    engine::Log::Warning(removed.error());
  }
  // Whatever holds the name is read: what is not a regular file fails and is kept aside.
  if (storage.Taken(file) && ReadVersion(storage, file, read)) return true;
  const std::string backup = engine::Storage::BackupName(name);
  if (!storage.Taken(backup)) return false;
  if (!ReadVersion(storage, backup, read)) return false;
  engine::Log::Warning("Loaded the previous good save " + RecordFilePath(storage, backup));
  return true;
}

void LogWriteFailure(std::string_view failure) {
  engine::Log::Error("Unable to save data!\nException: " + std::string(failure));
}

}  // namespace game
