#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/storage/storage.h"
#include "support/temp_folder.h"

namespace test_support {

// A data folder that does not exist yet, inside a fresh temporary folder.
class StorageFixture : public ::testing::Test {
 protected:
  std::filesystem::path PathOf(std::string_view name) const { return storage_.folder() / name; }

  TempFolder temp_;
  engine::Storage storage_{temp_.path() / "data"};
};

}  // namespace test_support
