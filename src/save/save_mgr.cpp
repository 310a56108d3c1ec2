/*
 * Keeps the process's saved record in memory and sends its text, along with other record files and
 * the preference file, to storage. Writes go either to the background writer or straight to disk,
 * as background_ says. Outcomes come back through Deliver on the calling thread, where the
 * record's own result sets or clears saveFailure_ and other failures are only logged. Bind() must
 * come before loading or saving.
 */
#include "save/save_mgr.h"

#include <cassert>

#include "data/enum_names.h"
#include "platform/engine/date_time.h"
#include "platform/engine/log.h"
#include "platform/engine/trace.h"
#include "save/record_file.h"

namespace game {

std::optional<SaveData> SaveMgr::SaveData;
engine::Storage* SaveMgr::storage_ = nullptr;
engine::PreferenceStore* SaveMgr::preferences_ = nullptr;
SaveBounds SaveMgr::bounds_;
std::optional<std::string> SaveMgr::saveFailure_;
FeelSettings SaveMgr::feel_;
bool SaveMgr::background_ = false;
SaveWriter SaveMgr::writer_;

void SaveMgr::Bind(engine::Storage& storage, engine::PreferenceStore& preferences,
                   SaveBounds bounds) {
  // Must come first: Deliver recognises the record's writes by the current storage_, and an
  // outcome delivered here may set saveFailure_, which is cleared below.
  Flush();
  storage_ = &storage;
  preferences_ = &preferences;
  bounds_ = std::move(bounds);
  SaveData.reset();
  saveFailure_.reset();
  feel_ = ReadFeelSettings(preferences);
  preferences.WriteThrough(&SaveMgr::WritePreferences);
}

void SaveMgr::Unbind() {
  Flush();
  background_ = false;
  storage_ = nullptr;
  preferences_ = nullptr;
  bounds_ = {};
  SaveData.reset();
  saveFailure_.reset();
  feel_ = {};
}

void SaveMgr::SetFeel(const FeelSettings& settings) {
  // Set before storing, so the choice holds for this run even if its file cannot be written.
  feel_ = settings;
  WriteFeelSettings(preferences(), settings);
}

engine::Storage& SaveMgr::storage() {
  assert(storage_ && "SaveMgr used before Bind()");
  return *storage_;
}

engine::PreferenceStore& SaveMgr::preferences() {
  assert(preferences_ && "SaveMgr used before Bind()");
  return *preferences_;
}

std::string SaveMgr::FilePath() {
  return RecordFilePath(storage(), kFileName);
}

void SaveMgr::Load() {
  if (SaveData) return;
  LoadJson();
  if (!SaveData) {
    SaveData.emplace();
    Save();
  }
  // Corrections change the record in memory only; they reach the file with the next Save().
  for (const std::string& correction : BringIntoRange(*SaveData, bounds_)) {
    engine::Log::Warning(FilePath() + ": " + correction);
  }
}

void SaveMgr::LoadJson() {
  // A write still in flight is the newest version of the file.
  Flush();
  // The type needs its namespace here, because inside the class SaveData names the static member.
  if (std::optional<game::SaveData> read = LoadRecordFile<game::SaveData>(storage(), kFileName)) {
    SaveData = std::move(read);
  }
}

void SaveMgr::Save() {
  if (!SaveData) {
    engine::Log::Error("Unable to save data!\nException: no record has been loaded");
    return;
  }
  // The text is made now, so later changes to the record do not affect a write still waiting.
  Write({&storage(), std::string(kFileName), RecordToText(*SaveData)});
}

void SaveMgr::SaveOtherFile(engine::Storage& storage, std::string_view name, std::string text) {
  Write({&storage, std::string(name), std::move(text)});
}

void SaveMgr::Write(SaveWriter::Job job) {
  if (background_) {
    writer_.Submit(std::move(job));
    return;
  }
  // WriteNow first delivers the outcomes of earlier writes, so this one is reported last and
  // decides what SaveFailure() returns.
  engine::Result<> written = WriteNow(job);
  Deliver({job.storage, std::move(job.name), std::move(written)});
}

engine::Result<> SaveMgr::WritePreferences(engine::Storage& storage, std::string_view name,
                                           std::string text) {
  SaveWriter::Job job{&storage, std::string(name), std::move(text)};
  if (!background_) return WriteNow(job);
  writer_.Submit(std::move(job));
  return {};
}

engine::Result<> SaveMgr::WriteNow(const SaveWriter::Job& job) {
  // With no hand-over to wait for, after what the writer still holds, so that the files land
  // in the order they were saved.
  Flush();
  return job.storage->WriteText(job.name, job.text);
}

void SaveMgr::WriteInBackground(bool background) {
  // Only later writes are affected; those already handed over stay with the writer until a
  // Flush(), which WriteNow also makes.
  background_ = background;
}

void SaveMgr::Flush() {
  writer_.WaitIdle();
  DeliverFinishedWrites();
}

void SaveMgr::DeliverFinishedWrites() {
  for (const SaveWriter::Finished& finished : writer_.TakeFinished()) Deliver(finished);
}

void SaveMgr::Deliver(const SaveWriter::Finished& finished) {
  // Both must match: a file of the same name in another storage is not the bound record and must
  // not change saveFailure_.
  if (finished.storage == storage_ && finished.name == kFileName) {
    Report(finished.written);
    return;
  }
  if (finished.written) return;
  if (finished.name == engine::PreferenceStore::kFileName) {
    // As the store's callers log a failure that it returns.
    engine::Log::Error(finished.written.error());
  } else {
    LogWriteFailure(finished.written.error());
  }
}

void SaveMgr::Report(const engine::Result<>& written) {
  if (written) {
    saveFailure_.reset();
    return;
  }
  LogWriteFailure(written.error());
  engine::Trace::Record("SaveFailed", {{"reason", written.error()}});
  saveFailure_ = written.error();
}

void SaveMgr::SetUpTimeStamp(TimeStamp type, std::string_view time) {
  if (engine::Result<> stored = preferences().Set(EnumName(type), time); !stored) {
    engine::Log::Error(stored.error());
  }
}

std::string SaveMgr::GetTimeStamp(TimeStamp type) {
  // A missing time is stored as well as returned, so later calls find it; if storing fails, the
  // caller still gets the earliest time.
  if (std::optional<std::string> stored = preferences().Get(EnumName(type))) return *stored;
  const std::string earliest = engine::DateTime::MinValue().ToGeneralString();
  SetUpTimeStamp(type, earliest);
  return earliest;
}

}  // namespace game
