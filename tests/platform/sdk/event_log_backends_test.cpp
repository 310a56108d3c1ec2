// The desktop attribution and analytics backends, which share events.jsonl.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/sdk/desktop_analytics.h"
#include "platform/sdk/desktop_attribution.h"
#include "platform/sdk/event_log.h"
#include "platform/storage/storage_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using test_support::ReadRawFile;
using testing::HasSubstr;
using testing::Not;

// Both backends write through one shared EventLog into the fixture's data folder, so their lines
// come out in the order of the calls.
class EventLogBackendsTest : public test_support::StorageFixture {
 protected:
  // Every line of events.jsonl, each of which must parse as one JSON object.
  std::vector<nlohmann::ordered_json> Lines() {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream text(ReadRawFile(PathOf(EventLog::kFileName)));
    for (std::string line; std::getline(text, line);) {
      // With exceptions off, a bad line parses to a discarded value, which is_object() rejects.
      // The test then reports the text of the line instead of ending in a parse error.
      auto parsed = nlohmann::ordered_json::parse(line, nullptr, /*allow_exceptions=*/false);
      EXPECT_TRUE(parsed.is_object()) << "not a JSON object: " << line;
      lines.push_back(parsed);
    }
    return lines;
  }

  // Members are built in the order declared, so the log has to stand before the two backends that
  // receive it.
  std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>(storage_);
  DesktopAttribution attribution_{log_};
  DesktopAnalytics analytics_{log_};
};

TEST_F(EventLogBackendsTest, EveryCallBecomesOneJsonLineWithTokensMasked) {
  // A fixed clock makes the utc field predictable, so the first line can be compared whole. The
  // calendar value 2026, 3, 4, 5, 6, 7 is written month first, as 03/04/2026 05:06:07.
  Clock::SetCurrent(std::make_shared<SettableClock>(
      DateTime::FromCalendar({2026, 3, 4, 5, 6, 7}, DateTimeKind::Utc).value()));
  attribution_.Configure({.appToken = "app-token-123456"});
  attribution_.Start();
  attribution_.TrackEvent("evtok1");
  attribution_.TrackAdRevenue({.source = "mediation",
                               .revenue = 0.25,
                               .network = "House",
                               .adUnit = "unit-1",
                               .placement = "Revive"});
  analytics_.LogEvent("d3_retained");
  analytics_.LogEvent(
      "ad_impression",
      {{"ad_source", std::string("House")}, {"value", 0.25}, {"currency", std::string("USD")}});

  // The raw text is searched rather than the parsed fields, so a token leaking into an unexpected
  // field would still be found.
  const std::string text = ReadRawFile(PathOf(EventLog::kFileName));
  EXPECT_THAT(text, Not(HasSubstr("app-token-123456")));
  EXPECT_THAT(text, Not(HasSubstr("evtok1")));

  const std::vector<nlohmann::ordered_json> lines = Lines();
  // Four attribution calls and two analytics calls make six lines. The assertion stops the test
  // here, before a missing line could be indexed.
  ASSERT_EQ(lines.size(), 6u);
  // Comparing the dumped text also checks the order of the keys. Only appToken was given to
  // Configure, so the three true values are the defaults of the configuration.
  EXPECT_EQ(lines[0].dump(),
            R"({"service":"attribution","call":"configure","utc":"03/04/2026 05:06:07",)"
            R"("appToken":"<set>","production":true,"allowLogSuppression":true,)"
            R"("sendInBackground":true})");
  EXPECT_EQ(lines[1]["call"], "start");
  EXPECT_EQ(lines[2]["token"], "<set>");
  EXPECT_EQ(lines[3]["revenue"], 0.25);
  // The revenue passed in names no currency, so USD is the default.
  EXPECT_EQ(lines[3]["currency"], "USD");
  EXPECT_EQ(lines[4]["name"], "d3_retained");
  EXPECT_EQ(lines[5]["service"], "analytics");
  EXPECT_EQ(lines[5]["parameters"].dump(), R"({"ad_source":"House","value":0.25,"currency":"USD"})")
      << "parameters keep the order given";
}

TEST_F(EventLogBackendsTest, ATextThatCouldBreakALineStaysInsideItsLine) {
  // The line break would split the record if written unescaped, and 0xff is not valid UTF-8, which
  // a JSON text may not hold. What becomes of that byte is left open; the text before it must
  // survive.
  analytics_.LogEvent("two\nlines \xff");
  const std::vector<nlohmann::ordered_json> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0]["name"].get<std::string>(), HasSubstr("two\nlines"));
}

TEST_F(EventLogBackendsTest, DependencyCheckAnswersFromAnotherThread) {
  analytics_.SetDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
  // The promise carries the status and the thread id over to the test's thread. It keeps a value
  // set early, so taking the future after the call loses nothing.
  std::promise<std::pair<DependencyStatus, std::thread::id>> answered;
  analytics_.CheckAndFixDependencies([&answered](DependencyStatus status) {
    answered.set_value({status, std::this_thread::get_id()});
  });
  std::future<std::pair<DependencyStatus, std::thread::id>> answer = answered.get_future();
  // The time limit turns an answer that never comes into a failed test instead of a hang.
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto [status, thread] = answer.get();
  EXPECT_EQ(status, DependencyStatus::UnavailableUpdateRequired);
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_EQ(Lines().at(0)["call"], "checkAndFixDependencies");
}

TEST_F(EventLogBackendsTest, AFailedWriteCostsOnlyAWarning) {
  LogCapture captured;
  // The path cannot be opened for appending while a folder stands there. Start() must still return
  // normally and leave just the warning.
  std::filesystem::create_directories(PathOf(EventLog::kFileName));  // a folder in its place
  attribution_.Start();
  EXPECT_TRUE(captured.Contains("Event log: Could not open"));
}

}  // namespace
}  // namespace engine
