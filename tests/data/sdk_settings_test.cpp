#include "data/sdk_settings.h"

#include <map>

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr std::string_view kPlaceholders =
    R"({"AdSdkKey": "key", "AndroidRewardedAdUnitId": "android-unit",
        "IOSRewardedAdUnitId": "ios-unit", "AttributionAndroidToken": "android-token",
        "AttributionIOSToken": "ios-token"})";

EnvironmentLookup Environment(std::map<std::string, std::string, std::less<>> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    if (const auto it = variables.find(name); it != variables.end()) return it->second;
    return std::nullopt;
  };
}

TEST(SdkSettings, ReadsTheFiveTexts) {
  const ContentResult<SDKSettings> settings = ParseSdkSettings(kPlaceholders, Environment({}));
  ASSERT_TRUE(settings.ok()) << settings.fault();
  EXPECT_EQ(settings.value().AdSdkKey, "key");
  EXPECT_EQ(settings.value().AndroidRewardedAdUnitId, "android-unit");
  EXPECT_EQ(settings.value().IOSRewardedAdUnitId, "ios-unit");
  EXPECT_EQ(settings.value().AttributionAndroidToken, "android-token");
  EXPECT_EQ(settings.value().AttributionIOSToken, "ios-token");
}

TEST(SdkSettings, NonEmptyEnvironmentVariablesOverrideTheFile) {
  const ContentResult<SDKSettings> settings = ParseSdkSettings(
      kPlaceholders,
      Environment({{"RIPOSTE_AD_SDK_KEY", "deployed-key"}, {"RIPOSTE_ATTRIBUTION_IOS_TOKEN", ""}}));
  ASSERT_TRUE(settings.ok());
  EXPECT_EQ(settings.value().AdSdkKey, "deployed-key");
  EXPECT_EQ(settings.value().AttributionIOSToken, "ios-token");
}

TEST(SdkSettings, FaultsNeverShowTheValues) {
  struct Case {
    std::string text;
    std::string line;
  };
  const std::vector<Case> cases = {
      {R"({"AdSdkKey": "s3cret\q"})",
       "SDKSettings.json: $: not valid JSON: parse error at line 1, column 22: syntax error "
       "while parsing value - invalid string: forbidden character after backslash"},
      {R"({"AdSdkKey": ["s3cret"]})",
       "SDKSettings.json: $.AdSdkKey: expected a string, found array"},
      {R"({"AdSdkKey": "s3cret"})",
       R"(SDKSettings.json: $: missing field "AndroidRewardedAdUnitId")"},
  };
  for (const Case& c : cases) {
    const ContentResult<SDKSettings> settings = ParseSdkSettings(c.text, Environment({}));
    ASSERT_FALSE(settings.ok()) << c.text;
    EXPECT_EQ(settings.fault(), c.line);
    EXPECT_EQ(settings.fault().find("s3cret"), std::string::npos);
  }
}

}  // namespace
}  // namespace game
