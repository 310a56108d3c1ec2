#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/storage/storage.h"
#include "platform/storage/temp_folder.h"

namespace engine::testing_support {

// A data folder that does not exist yet, inside a fresh temporary folder.
class StorageFixture : public ::testing::Test {
 protected:
  std::filesystem::path PathOf(std::string_view name) const { return storage_.folder() / name; }

  TempFolder temp_;
  Storage storage_{temp_.path() / "data"};
};

}  // namespace engine::testing_support
