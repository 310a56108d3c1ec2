// A trace line's arguments may be handed over as a function that describes them: it runs only
// when the line goes to a file or a capture that takes the event, and what it returns is recorded
// as arguments given outright would be.
#include "platform/engine/trace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace engine {
namespace {

struct LazyCase {
  const char* name;
  std::optional<std::vector<std::string>> capture;  // none: no capture at all
  bool described;
};

class TraceLazyArgumentsTest : public ::testing::TestWithParam<LazyCase> {};

TEST_P(TraceLazyArgumentsTest, DescribesOnlyALineThatGoesSomewhere) {
  std::optional<Trace::Capture> capture;
  if (GetParam().capture) capture.emplace(*GetParam().capture);
  int descriptions = 0;
  Trace::Record("Hit", [&] {
    ++descriptions;
    return nlohmann::ordered_json{{"amount", 7}};
  });
  EXPECT_EQ(descriptions, GetParam().described ? 1 : 0);
  if (!capture || !GetParam().described) return;
  ASSERT_EQ(capture->lines().size(), 1u);
  EXPECT_EQ(capture->lines()[0]["event"], "Hit");
  EXPECT_EQ(capture->lines()[0]["amount"], 7);
}

INSTANTIATE_TEST_SUITE_P(
    Captures, TraceLazyArgumentsTest,
    ::testing::Values(LazyCase{"NoCapture", std::nullopt, false},
                      LazyCase{"EveryEvent", std::vector<std::string>{}, true},
                      LazyCase{"ThisEvent", std::vector<std::string>{"Miss", "Hit"}, true},
                      LazyCase{"OtherEvents", std::vector<std::string>{"Miss"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TraceLazyArgumentsFileTest, AnOpenFileGetsTheDescribedLineAsAnOutrightOne) {
  test_support::TempFolder folder;
  const auto path = folder.path() / "trace.jsonl";
  ASSERT_TRUE(Trace::Open(path.string()));
  Trace::Record("Hit", [] { return nlohmann::ordered_json{{"amount", 7}, {"by", "arrow"}}; });
  Trace::Record("Hit", {{"amount", 7}, {"by", "arrow"}});
  Trace::Close();
  const std::string line = R"({"frame":0,"t":0.0,"event":"Hit","amount":7,"by":"arrow"})";
  EXPECT_EQ(test_support::ReadRawFile(path), line + "\n" + line + "\n");
}

}  // namespace
}  // namespace engine
