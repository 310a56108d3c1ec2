/*
 * Checks that content files are read by name from one folder, that a missing file is reported with
 * its path, and that a name leading out of the folder is refused.
 */
#include "platform/storage/content_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;
using test_support::WriteRawFile;
using testing::HasSubstr;

class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(temp_.path() / "content");
    WriteRawFile(temp_.path() / "content" / "names.txt", "ANNA\nBORIS");
    // This file really exists beside the content folder, so an escaping name would succeed if it
    // were not refused.
    WriteRawFile(temp_.path() / "secret.txt", "outside");
  }

  TempFolder temp_;
  ContentFolder content_{temp_.path() / "content"};
};

TEST_F(ContentFolderTest, ReadsTextByName) {
  const Result<std::string> names = content_.ReadText("names.txt");
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(names.value(), "ANNA\nBORIS");
}

TEST_F(ContentFolderTest, MissingAssetNamesTheFile) {
  const Result<std::string> missing = content_.ReadText("SDKSettings.json");
  ASSERT_FALSE(missing);
  EXPECT_THAT(missing.error(), HasSubstr((content_.folder() / "SDKSettings.json").string()));
}

TEST_F(ContentFolderTest, NamesThatLeaveTheFolderAreRefused) {
  // Joining a folder with an absolute path yields the absolute path alone, so joining by itself
  // would not confine this name.
  const std::string absolute = (temp_.path() / "secret.txt").string();
  for (const std::string& name : {std::string("../secret.txt"), absolute}) {
    const Result<std::string> escaped = content_.ReadText(name);
    ASSERT_FALSE(escaped) << name;
    // The wording separates a refusal from a file that was merely not found.
    EXPECT_THAT(escaped.error(), HasSubstr("Refusing file name"));
  }
}

}  // namespace
}  // namespace engine
