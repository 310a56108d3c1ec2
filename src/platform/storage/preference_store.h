#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/result.h"
#include "platform/storage/storage.h"

namespace engine {

// Small texts kept by key across runs (the mission and ticket due times), stored as one JSON
// object in "prefs.json" in the data folder and written whole on every change. Reads come from
// memory, so they see every change at once, whenever its file write lands.
class PreferenceStore {
 public:
  // Writes the file's new text (the name is kFileName) and says how that went. By default the
  // store writes at once, with the syncs of Storage::WriteText; a game that must not wait for
  // the disk hands the text to a background writer, which then reports a failure itself.
  using FileWriter =
      std::function<Result<>(Storage& storage, std::string_view name, std::string text)>;

  static constexpr std::string_view kFileName = "prefs.json";
  // Where a file that cannot be read as preferences is moved, so that nothing is lost and the
  // next write cannot make it the backup of the file.
  static constexpr std::string_view kCorruptName = "prefs.json.corrupt";

  // Reads the file when there is one. A corrupt file is logged and kept aside, and the store
  // starts empty. The storage must outlive the store.
  explicit PreferenceStore(Storage& storage);

  std::optional<std::string> Get(std::string_view key) const;
  bool Has(std::string_view key) const { return values_.contains(key); }
  // A key or value that is not valid UTF-8 is refused and changes nothing. When the file
  // cannot be written the change is kept in memory and the next change writes it too.
  Result<> Set(std::string_view key, std::string_view value);
  // Removing an absent key changes nothing and writes nothing.
  Result<> Delete(std::string_view key);
  // Where later changes are written; an empty writer brings back writing at once.
  void WriteThrough(FileWriter writer) { writer_ = std::move(writer); }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  void Load();
  Result<> Store(Values values);

  Storage& storage_;
  Values values_;
  FileWriter writer_;
};

}  // namespace engine
