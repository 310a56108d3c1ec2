/*
 * Checks which addresses Browser::Open passes on, and what it logs when it refuses one or has
 * nothing to open it with. The fake records each address that gets through, so the tests compare
 * the return value with what was really opened.
 */
#include "platform/sdk/browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/log.h"
#include "platform/sdk/desktop_browsers.h"
#include "support/fakes/browser_fake.h"

namespace engine {
namespace {

using test_support::BrowserFake;

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BrowserTest, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool opened;
  };
  // An http or https scheme in either case must start the string and be followed by a host. Spaces
  // and control characters refuse the address wherever they stand, as in the last five cases.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c#d", true},
      {"https://example.com?x", true},
      {"", false},
      {"example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"mailto:someone@example.com", false},
      {"-https://example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"https://example.com/\x7f", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.url);
    BrowserFake browser;
    EXPECT_EQ(browser.Open(test.url), test.opened);
    EXPECT_EQ(browser.opened.size(), test.opened ? 1u : 0u);
  }
}

TEST(BrowserTest, RefusalIsLoggedOnOneLine) {
  LogCapture log;
  BrowserFake browser;
  EXPECT_FALSE(browser.Open("file:///home\nforged line"));
  EXPECT_THAT(browser.opened, IsEmpty());
  // ElementsAre wants exactly one log line: the newline inside the address has to come out as a
  // question mark instead of starting a second line.
  EXPECT_THAT(log.Lines(),
              ElementsAre(testing::HasSubstr("refused to open \"file:///home?forged")));
}

TEST(BrowserTest, HeadlessBrowserOnlyLogs) {
  LogCapture log;
  HeadlessBrowser browser;
  EXPECT_TRUE(browser.Open("https://example.com/links"));
  EXPECT_TRUE(log.Contains("would open https://example.com/links"));
}

#if defined(__linux__) && !defined(__ANDROID__)
// Without an opener SDL would still report success; the game must hear that nothing opened.
TEST(BrowserTest, TheSystemBrowserWithoutAnOpenerSaysSoAndOpensNothing) {
  const char* saved = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string path = saved ? saved : "";
  setenv("PATH", "/nonexistent-folder", 1);
  LogCapture log;
  SdlBrowser browser;
  const bool opened = browser.Open("https://example.com/links");
  // PATH is put back before the checks, so a failed one can't leave later tests in this process
  // without it.
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(log.Contains("no URL opener"));
}
#endif

}  // namespace
}  // namespace engine
