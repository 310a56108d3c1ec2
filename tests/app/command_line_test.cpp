#include <gtest/gtest.h>

#include "command_line.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
  ParseResult result =
      ParseCommandLine({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7",
                        "--data-dir", "/tmp/d", "--content", "c", "--input", "in.txt", "--trace",
                        "t.jsonl", "--screenshot", "s.png", "--scene", "sandbox"});
  ASSERT_TRUE(result.options);
  const Options& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_EQ(o.traceFile, "t.jsonl");
  EXPECT_EQ(o.screenshotFile, "s.png");
  EXPECT_EQ(o.scene, "sandbox");
}

TEST(CommandLineTest, RejectsUnknownAndMalformedFlags) {
  const std::vector<std::vector<std::string>> bad = {
      {"--no-such-flag"}, {"--frames"},         {"--frames", "ten"}, {"--frames", "-3"},
      {"--frames", "0"},  {"--seconds", "abc"}, {"--seconds", "0"},  {"--seed", "-1"},
      {"--data-dir", ""}, {"headless"},
  };
  for (const auto& arguments : bad) {
    ParseResult result = ParseCommandLine(arguments);
    EXPECT_FALSE(result.options) << arguments.front();
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(CommandLineTest, ReadsTheAdvertMode) {
  EXPECT_EQ(ParseCommandLine({}).options->ads, engine::DesktopAdsMode::Earn);
  const std::vector<std::pair<std::string, engine::DesktopAdsMode>> modes = {
      {"earn", engine::DesktopAdsMode::Earn},
      {"fail", engine::DesktopAdsMode::Fail},
      {"none", engine::DesktopAdsMode::None}};
  for (const auto& [name, mode] : modes) {
    ParseResult result = ParseCommandLine({"--ads", name});
    ASSERT_TRUE(result.options) << name;
    EXPECT_EQ(result.options->ads, mode) << name;
  }
  for (const char* bad : {"", "Fail", "never"}) {
    EXPECT_FALSE(ParseCommandLine({"--ads", bad}).options) << bad;
  }
}

}  // namespace
}  // namespace app
