/*
 * Keeps the preferences as a map in memory and mirrors it to one JSON file. Loading takes the
 * whole file or nothing, and moves a file it cannot use out of the way. Set and Delete edit a copy
 * of the map and hand it to Store, which serialises it, makes it the current map and only then
 * writes, so text that cannot be serialised never reaches memory or disk.
 */
#include "platform/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::string, std::less<>>;

Result<Values> ParseValues(const std::string& text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    return Failure{error.what()};
  }
  if (!json.is_object()) return Failure{"it holds no JSON object"};
  Values values;
  for (const auto& [key, value] : json.items()) {
    // One value of another type fails the whole file: {"a": "1", "b": 2} gives no values at all,
    // not just "a".
    if (!value.is_string()) return Failure{"the value of \"" + key + "\" is not text"};
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

Result<std::string> Serialise(const Values& values) {
  try {
    return Json(values).dump(2) + "\n";
  } catch (const Json::exception& error) {  // text that is not valid UTF-8
    return Failure{error.what()};
  }
}

}  // namespace

PreferenceStore::PreferenceStore(Storage& storage) : storage_(storage) {
  Load();
}

void PreferenceStore::Load() {
  // Taken rather than Exists, so that a folder or a dangling link by this name is reported and
  // moved aside too, and does not pass for a first run.
  if (!storage_.Taken(kFileName)) return;
  Result<std::string> text = storage_.ReadText(kFileName, ReadLimit::kPreferences);
  Result<Values> values = text ? ParseValues(text.value()) : text.failure();
  if (values) {
    values_ = std::move(values).value();
    return;
  }
  const std::string file = (storage_.folder() / kFileName).string();
  Log::Warning("Preferences file " + file + " cannot be read (" + values.error() +
               "); starting with no preferences");
  if (Result<> kept = storage_.Rename(kFileName, kCorruptName); kept) {
    Log::Warning("The unreadable preferences were kept as " +
                 (storage_.folder() / kCorruptName).string());
  } else {
    Log::Error(kept.error());
  }
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

Result<> PreferenceStore::Set(std::string_view key, std::string_view value) {
  Values changed = values_;
  changed.insert_or_assign(std::string(key), std::string(value));
  return Store(std::move(changed));
}

Result<> PreferenceStore::Delete(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  Values changed = values_;
  // Erased by key, because `found` is an iterator into values_ and is not valid for the copy.
  changed.erase(found->first);
  return Store(std::move(changed));
}

Result<> PreferenceStore::Store(Values values) {
  Result<std::string> text = Serialise(values);
  if (!text) {
    return Failure{"Refusing a preference for " + (storage_.folder() / kFileName).string() + ": " +
                   text.error()};
  }
  values_ = std::move(values);
  // The text is moved into the writer, which can therefore keep it after this call returns.
  if (writer_) return writer_(storage_, kFileName, std::move(text).value());
  return storage_.WriteText(kFileName, text.value());
}

}  // namespace engine
