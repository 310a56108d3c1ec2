#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage.h"
#include "save/feel_settings.h"
#include "save/save_bounds.h"
#include "save/save_data.h"
#include "save/save_writer.h"

namespace game {

// Holds the one saved record of the process and writes it, whole, to
// "<data folder>/Save_release_v1.Data". Any code may change the record in memory; a change
// reaches the file only with the next Save(). Main thread only; the file itself may be written
// by a background writer (WriteInBackground).
class SaveMgr {
 public:
  static constexpr std::string_view kFileName = "Save_release_v1.Data";

  // The record; empty until Load().
  static std::optional<game::SaveData> SaveData;

  // Where the record lives and what it may point at. Start-up binds once, before Load(); a
  // test binds a fresh data folder. Binding empties the record in memory, and from then on the
  // preference store's file is written the way the record is (WriteInBackground). The storage
  // and the preference store must outlive every later call.
  static void Bind(engine::Storage& storage, engine::PreferenceStore& preferences,
                   SaveBounds bounds);
  // Forgets the binding, the record and a failed save, as before start-up; for a process that
  // runs one test after another, whose data folders do not outlive their tests. Both wait for
  // the write in flight first.
  static void Unbind();
  // With true, Save() takes the record's text and leaves the writing to a background writer,
  // so that a save costs a frame no more than the text takes; what the write came to shows at
  // the next frame's end (DeliverFinishedWrites) or Flush(). With false (the default, and what
  // headless and scripted runs keep, whose traces must not depend on a thread's timing), Save()
  // returns with the file written and its outcome reported, as a plain write would.
  static void WriteInBackground(bool background);
  // Waits for the background writer and reports what its writes came to: to be called before
  // the process ends or goes to the background, so that nothing saved is lost.
  static void Flush();
  // Reports the writes that have finished, without waiting: once a frame, at its end. A
  // preference file that could not be written is logged with the store's own failure.
  static void DeliverFinishedWrites();

  static std::string FilePath();

  // Does nothing when a record is in memory. Otherwise reads the file (LoadJson); when no
  // version of it reads, starts a new record and saves it at once. The loaded record is then
  // brought into range of the content, and each correction is logged.
  static void Load();
  // Reads the file into a new record. When it cannot be read, logs "Failed to read JSON at
  // filePath: <path>" and the failure, keeps the file aside under a new name and reads the
  // previous good version instead; the record stays as it was when neither reads.
  static void LoadJson();
  // Writes the whole record as it stands now; a failure is logged ("Unable to save
  // data!\nException: ...") and recorded in the trace as "SaveFailed", and leaves the record in
  // memory and the last good file as they are. The next successful save clears it. In the
  // background, a save asked for while another is being written replaces any save still
  // waiting: the newest record is written next.
  static void Save();
  // Writes another record file of a data folder the way Save() writes the record: the text
  // as it is handed over, in the background or before returning as WriteInBackground says,
  // waited for by Flush(); a newer text for the same file replaces one still waiting. Such
  // bookkeeping is best effort: a failure is logged, and is no failure of the record.
  // `storage` must outlive the write (see Flush).
  static void SaveOtherFile(engine::Storage& storage, std::string_view name, std::string text);
  // Why the last save failed; empty when it succeeded (or none was tried). The run shows a
  // notice and warns once per cause while it is set.
  static const std::optional<std::string>& SaveFailure() { return saveFailure_; }

  // The stored times live in the preference store, under the enumeration value's name. A
  // change is read back at once and reaches the file as a save does (WriteInBackground).
  static void SetUpTimeStamp(TimeStamp type, std::string_view time);
  // The stored text; when absent, first stores and then returns the text of the smallest date
  // and time ("1/1/0001 12:00:00 AM").
  static std::string GetTimeStamp(TimeStamp type);

  // The player's shake, haptics, motion and palette choices; read from the preference store
  // when binding, defaults while unbound. Setting them stores them in the preference store
  // at once, whose file is written as a save is.
  static const FeelSettings& Feel() { return feel_; }
  static void SetFeel(const FeelSettings& settings);

 private:
  static engine::Storage& storage();
  static engine::PreferenceStore& preferences();
  // Hands the job to the writer in the background; otherwise writes it before returning.
  static void Write(SaveWriter::Job job);
  // The preference store's writer: a handed-over write counts as done, and its failure is
  // delivered later; a write at once returns its outcome to the store, as the store's own does.
  static engine::Result<> WritePreferences(engine::Storage& storage, std::string_view name,
                                           std::string text);
  // Written on this thread, after what the writer still holds.
  static engine::Result<> WriteNow(const SaveWriter::Job& job);
  // The record's outcome is reported; another file's failure is logged.
  static void Deliver(const SaveWriter::Finished& finished);
  static void Report(const engine::Result<>& written);

  static engine::Storage* storage_;
  static engine::PreferenceStore* preferences_;
  static SaveBounds bounds_;
  static std::optional<std::string> saveFailure_;
  static FeelSettings feel_;
  static bool background_;
  static SaveWriter writer_;
};

}  // namespace game
