#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/log.h"
#include "platform/storage/storage.h"
#include "save/record_json.h"

// Record files in the data folder, read so that no unreadable file is ever silently lost:
// it is kept aside under a new name, and the previous good version that every write keeps is
// read instead.
namespace game {

// Reads one file's text into the caller's record; the failure's text, or nullopt on success.
using RecordTextReader = std::function<std::optional<std::string>(std::string_view text)>;

// Reads `name`, falling back on its backup. For each version that cannot be read it logs
// "Failed to read JSON at filePath: <path>" and the failure, then keeps the file aside as
// "<name>.unreadable-<n>". False when no version could be read (then no file of that name is
// left, so the next write starts clean without turning a bad file into the backup). The
// half-written "<name>.tmp" of an interrupted write is removed first.
bool ReadRecordFile(engine::Storage& storage, std::string_view name, const RecordTextReader& read);

// Logs "Unable to save data!\nException: <failure>".
void LogWriteFailure(std::string_view failure);

// The path that the log lines name.
std::string RecordFilePath(const engine::Storage& storage, std::string_view name);

// The record R stored in `name`, or nullopt when no version of the file reads.
template <FieldRecord R>
std::optional<R> LoadRecordFile(engine::Storage& storage, std::string_view name) {
  std::optional<R> record;
  ReadRecordFile(storage, name, [&](std::string_view text) -> std::optional<std::string> {
    RecordParse<R> parse = ParseRecordText<R>(text);
    if (!parse.record) return parse.failure;
    for (const std::string& field : parse.mistyped) {
      engine::Log::Warning(RecordFilePath(storage, name) + ": field " + field +
                           " has the wrong type and keeps its default");
    }
    record = std::move(parse.record);
    return std::nullopt;
  });
  return record;
}

}  // namespace game
