#pragma once

#include <string>
#include <type_traits>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/type_name.h"
#include "platform/storage/storage.h"
#include "save/record_file.h"
#include "save/record_json.h"
#include "save/save_mgr.h"

namespace game {

// A record that saves itself to "<data folder>/<type name>.save" (the analytics bookkeeping,
// "AnalyticsData.save"). A record type T derives from SelfSavingRecord<T> and lists its own
// fields in VisitOwnFields(record, visit); the saved object starts with the base's Timestamp.
// Reading follows the saved record's rules: absent keys keep defaults, unknown keys are
// ignored, and an unreadable file is kept aside while its previous good version is read.
template <class T>
class SelfSavingRecord {
 public:
  std::string Timestamp;  // local date and time of the last save, in the general text form

  static std::string FileName() { return std::string(engine::SimpleTypeName<T>()) + ".save"; }

  // Stamps the record with the current local time and hands its text to the saved record's
  // writer (SaveMgr::SaveOtherFile): written in the background in a window, at once headless.
  // The bookkeeping is best effort: a failure is logged and the next save tries again.
  void Save(engine::Storage& storage) {
    Timestamp = engine::Clock::Current().Now().ToGeneralString();
    SaveMgr::SaveOtherFile(storage, FileName(), RecordToText(static_cast<const T&>(*this)));
  }

  // The stored record, or a new one when there is none or none of its versions reads. A write
  // still in flight is the newest version of the file.
  static T Load(engine::Storage& storage) {
    SaveMgr::Flush();
    return LoadRecordFile<T>(storage, FileName()).value_or(T{});
  }

  // Removes the file (and its backup) if there is one, after any write still in flight, which
  // would bring it back.
  static void Delete(engine::Storage& storage) {
    SaveMgr::Flush();
    if (engine::Result<> removed = storage.Delete(FileName()); !removed) {
      engine::Log::Error(removed.error());
    }
  }

  friend bool operator==(const SelfSavingRecord&, const SelfSavingRecord&) = default;
};

template <class Record, class Visit>
requires std::is_base_of_v<SelfSavingRecord<std::remove_const_t<Record>>,
                           std::remove_const_t<Record>>
void VisitFields(Record& record, Visit&& visit) {
  visit("Timestamp", record.Timestamp);
  VisitOwnFields(record, visit);
}

}  // namespace game
