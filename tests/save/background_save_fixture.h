#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/storage/preference_store.h"
#include "save/held_storage.h"
#include "save/record_file.h"
#include "save/save_mgr.h"
#include "support/temp_folder.h"

namespace test_support {

// A loaded record whose saves go to the background writer, in a fresh data folder whose writes
// of one file the test can hold at the door. The log starts empty: loading against empty
// bounds says what it corrected, and only what saving says matters here.
class BackgroundSaveFixture : public ::testing::Test {
 protected:
  explicit BackgroundSaveFixture(std::string_view heldName)
      : storage_(temp_.path() / "data", heldName) {
    game::SaveMgr::Bind(storage_, preferences_, game::SaveBounds{});
    game::SaveMgr::Load();
    game::SaveMgr::WriteInBackground(true);
    log_.Clear();
  }
  ~BackgroundSaveFixture() override {
    storage_.Release();
    game::SaveMgr::Unbind();
  }

  // What a fresh start would read from the folder at this moment.
  int CurrencyOnDisk() const {
    engine::Storage restarted(storage_.folder());
    return game::LoadRecordFile<game::SaveData>(restarted, game::SaveMgr::kFileName)
        .value_or(game::SaveData{})
        .Currency;
  }
  // Lets the held disk go a while after the `writes`th write of the held file begins: long
  // enough that whoever did not wait for it would read the old file.
  std::thread ReleaseSoonAfterTheWriteBegins(int writes = 1) {
    return std::thread([this, writes] {
      storage_.WaitForWrites(writes);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      storage_.Release();
    });
  }
  std::filesystem::path PathOf(std::string_view name) const { return storage_.folder() / name; }

  TempFolder temp_;
  HeldStorage storage_;
  engine::PreferenceStore preferences_{storage_};
  engine::LogCapture log_;
};

}  // namespace test_support
