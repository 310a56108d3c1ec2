/*
 * Checks the command-line parser from both ends: which argument lists yield options, and which
 * yield an error and with what exact wording. The later tests take the parser's own flag table as
 * the reference and hold the usage text and the README against it. A flag added to the table is
 * thus checked in both places without touching these tests, and fails them until it is documented.
 */
#include <filesystem>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "command_line.h"
#include "platform/storage/text_file.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
  ParseResult result =
      ParseCommandLine({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7",
                        "--data-dir", "/tmp/d", "--content", "c", "--input", "in.txt", "--trace",
                        "t.jsonl", "--screenshot", "s.png", "--scene", "sandbox"});
  // Asserts rather than expects, because the next line dereferences the optional.
  ASSERT_TRUE(result.options);
  // Refers into `result`, which has to stay alive for the checks below.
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

// Covers an unknown flag, a missing value, values that are not numbers, values below the range, an
// empty path and a word without dashes. Only the presence of an error is checked here, not its
// text.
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
  // With no arguments the mode is Earn, so the default is pinned along with the named values.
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
  // "Fail" differs from the accepted "fail" only in case, so matching has to be case-sensitive.
  for (const char* bad : {"", "Fail", "never"}) {
    EXPECT_FALSE(ParseCommandLine({"--ads", bad}).options) << bad;
  }
}

struct Refused {
  std::vector<std::string> arguments;
  std::string error;
};

// Compares whole error messages, so rewording one in the parser means changing it here too. The
// twenty nines exceed even 64 bits and must give the ordinary range message rather than wrap. The
// temporary directory serves as a path that exists but is a folder. In the unknown flags, the
// explicit length 9 keeps the embedded NUL in the string, and control bytes must come back as \x00
// and \x0a. The 102-character flag is cut to its first 48 characters, two dashes and 46 letters,
// followed by dots.
TEST(CommandLineTest, AcceptsOnlyPlainDecimalsInRangeEachFlagOnceAndFilesThatAreNotFolders) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  const std::vector<Refused> cases = {
      {{"--seconds", "inf"},
       R"(bad value "inf" for --seconds: expected a decimal number above 0 and at most 10000000)"},
      {{"--seconds", "nan"},
       R"(bad value "nan" for --seconds: expected a decimal number above 0 and at most 10000000)"},
      {{"--seconds", " 0.2"},
       R"(bad value " 0.2" for --seconds: expected a decimal number above 0 and at most 10000000)"},
      {{"--seconds", "0x1p-2"},
       R"(bad value "0x1p-2" for --seconds: expected a decimal number above 0 and at most )"
       "10000000"},
      {{"--seconds", "1e3"},
       R"(bad value "1e3" for --seconds: expected a decimal number above 0 and at most 10000000)"},
      {{"--seconds", "+2"},
       R"(bad value "+2" for --seconds: expected a decimal number above 0 and at most 10000000)"},
      {{"--seconds", "20000000"},
       R"(bad value "20000000" for --seconds: expected a decimal number above 0 and at most )"
       "10000000"},
      {{"--frames", "+5"},
       R"(bad value "+5" for --frames: expected a whole number from 1 to 1000000000)"},
      {{"--frames", "5 "},
       R"(bad value "5 " for --frames: expected a whole number from 1 to 1000000000)"},
      {{"--frames", "99999999999999999999"},
       R"(bad value "99999999999999999999" for --frames: expected a whole number from 1 to )"
       "1000000000"},
      {{"--seed", "0x10"},
       R"(bad value "0x10" for --seed: expected a whole number from 0 to 18446744073709551615)"},
      {{"--frames", "2", "--frames", "3"}, "--frames is given more than once"},
      {{"--headless", "--headless"}, "--headless is given more than once"},
      {{"--input", folder}, "bad value \"" + folder + "\" for --input: it is a folder, not a file"},
      {{"--trace", folder}, "bad value \"" + folder + "\" for --trace: it is a folder, not a file"},
      {{"--screenshot", folder},
       "bad value \"" + folder + "\" for --screenshot: it is a folder, not a file"},
      {{std::string("--fr\0mes\n", 9)}, R"(unknown flag "--fr\x00mes\x0a")"},
      {{"--" + std::string(100, 'x')}, "unknown flag \"--" + std::string(46, 'x') + "...\""},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const ParseResult result = ParseCommandLine(c.arguments);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.error, c.error);
  }
  // The accepted side of the same rules: a fraction below 1 is a valid duration, and 0 is a valid
  // seed although it is refused for frames and seconds.
  const ParseResult decimal = ParseCommandLine({"--seconds", "0.25", "--seed", "0"});
  ASSERT_TRUE(decimal.options) << decimal.error;
  EXPECT_DOUBLE_EQ(*decimal.options->seconds, 0.25);
}

// The usage lists every flag of the table, each on its own line.
TEST(CommandLineTest, TheUsageListsEveryFlag) {
  const std::string usage = Usage();
  for (const Flag& flag : Flags()) {
    // The newline ties the match to the start of a line, and the trailing space stops a flag such
    // as --autoplay from being satisfied by the line of --autoplay-chapters.
    EXPECT_NE(usage.find("\n  " + flag.Synopsis() + " "), std::string::npos) << flag.name;
    EXPECT_NE(usage.find(std::string(flag.meaning) + "\n"), std::string::npos) << flag.name;
  }
}

// Every meaning starts in one column, the longest flag's included, so the usage reads as a table.
TEST(CommandLineTest, TheUsageLinesUpEveryMeaning) {
  const std::string usage = Usage();
  std::set<std::size_t> columns;
  for (const Flag& flag : Flags()) {
    const std::size_t line = usage.find("\n  " + flag.Synopsis() + " ");
    ASSERT_NE(line, std::string::npos) << flag.name;
    // Searches from the flag's own line, so the same words earlier in the text are not taken for
    // its meaning.
    const std::size_t meaning = usage.find(flag.meaning, line);
    ASSERT_NE(meaning, std::string::npos) << flag.name;
    EXPECT_EQ(usage.substr(meaning - 2, 2), "  ") << flag.name << ": less than two spaces";
    // `line` is the position of the newline before the flag, so the difference is a column: a
    // newline at 100 and a meaning at 130 give 30. Equal columns collapse into one entry of the
    // set.
    columns.insert(meaning - line);
  }
  EXPECT_EQ(columns.size(), 1u) << "the meanings start in " << columns.size() << " columns";
}

// The README's flag table holds exactly the flags of the parser's table, with their values.
TEST(CommandLineTest, TheReadmeListsExactlyTheFlagsOfTheTable) {
  const engine::Result<std::string> readme = engine::ReadTextFile(
      std::string(RIPOSTE_TEST_FIXTURES) + "/../../README.md", engine::ReadLimit::kContent);
  ASSERT_TRUE(readme) << readme.error();
  std::set<std::string> documented;
  // Matches a table row whose first cell is a backquoted flag, with at most one capitalised value
  // word; a cell holding `--frames N` gives "--frames N". The newline before the following row is
  // left unconsumed, so adjacent rows all match.
  const std::regex row(R"(\n\| `(--[a-z-]+(?: [A-Z][A-Za-z]*)?)` \|)");
  for (auto it = std::sregex_iterator(readme.value().begin(), readme.value().end(), row);
       it != std::sregex_iterator(); ++it) {
    documented.insert((*it)[1].str());
  }
  std::set<std::string> flags;
  for (const Flag& flag : Flags()) {
    flags.insert(flag.Synopsis());
  }
  // Comparing sets ignores order and fails both for an undocumented flag and for a documented one
  // that the table lacks.
  EXPECT_EQ(documented, flags);
}

}  // namespace
}  // namespace app
