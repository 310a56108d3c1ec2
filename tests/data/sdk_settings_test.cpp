/*
 * Checks how the SDK settings are read from JSON, overridden by environment variables and stored.
 * The first three tests parse inline text with a lookup built from a map, so the real environment
 * plays no part. The others go through Init, which reads the asset from a folder and leaves its
 * outcome in the static Settings, a state that outlives each test.
 */
#include "data/sdk_settings.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace game {
namespace {

constexpr std::string_view kPlaceholders =
    R"({"AdSdkKey": "key", "AndroidRewardedAdUnitId": "android-unit",
        "IOSRewardedAdUnitId": "ios-unit", "AttributionAndroidToken": "android-token",
        "AttributionIOSToken": "ios-token", "DebugPassword": "0123456789"})";

EnvironmentLookup Environment(std::map<std::string, std::string, std::less<>> variables) {
  // The lambda owns the map, so the lookup stays valid after this function returns. The
  // transparent std::less<> lets find take a string_view without building a string.
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    // A variable set to nothing comes back as an empty string, which differs from the nullopt of
    // an absent one.
    if (const auto it = variables.find(name); it != variables.end()) return it->second;
    return std::nullopt;
  };
}

TEST(SdkSettings, ReadsEveryText) {
  const engine::Result<SDKSettings> settings = ParseSdkSettings(kPlaceholders, Environment({}));
  ASSERT_TRUE(settings.ok()) << settings.error();
  EXPECT_EQ(settings.value().AdSdkKey, "key");
  EXPECT_EQ(settings.value().AndroidRewardedAdUnitId, "android-unit");
  EXPECT_EQ(settings.value().IOSRewardedAdUnitId, "ios-unit");
  EXPECT_EQ(settings.value().AttributionAndroidToken, "android-token");
  EXPECT_EQ(settings.value().AttributionIOSToken, "ios-token");
  EXPECT_EQ(settings.value().DebugPassword, "0123456789");
}

TEST(SdkSettings, NonEmptyEnvironmentVariablesOverrideTheFile) {
  const engine::Result<SDKSettings> settings = ParseSdkSettings(
      kPlaceholders,
      Environment({{"RIPOSTE_AD_SDK_KEY", "deployed-key"}, {"RIPOSTE_ATTRIBUTION_IOS_TOKEN", ""}}));
  ASSERT_TRUE(settings.ok());
  EXPECT_EQ(settings.value().AdSdkKey, "deployed-key");
  // Its variable is present but empty, so the value from the file stays.
  EXPECT_EQ(settings.value().AttributionIOSToken, "ios-token");
}

TEST(SdkSettings, FaultsNeverShowTheValues) {
  struct Case {
    std::string text;
    std::string line;
  };
  // A broken escape, a wrong type and a missing field. In the first text the backslash is
  // character 21 and the q after it is 22, the column reported. In the third the key itself is
  // well formed, and the error names the next field.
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
    const engine::Result<SDKSettings> settings = ParseSdkSettings(c.text, Environment({}));
    ASSERT_FALSE(settings.ok()) << c.text;
    EXPECT_EQ(settings.error(), c.line);
    // The exact lines above already leave the value out; this search keeps the rule in force if
    // their wording is edited.
    EXPECT_EQ(settings.error().find("s3cret"), std::string::npos);
  }
}

TEST(SdkSettings, InitLoadsTheAssetByNameAndLogsWithoutTheValues) {
  // The capture has to exist before Init runs, or the line would not be recorded.
  engine::LogCapture log;
  const engine::Result<> loaded =
      SDKSettings::Init(engine::ContentFolder(RIPOSTE_CONTENT_DIR),
                        Environment({{"RIPOSTE_AD_SDK_KEY", "deployed-key"}}));
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  ASSERT_TRUE(SDKSettings::Settings.has_value());
  EXPECT_EQ(SDKSettings::Settings->AdSdkKey, "deployed-key");
  // Comparing the whole list also shows that nothing else was logged.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SDK Settings Loaded"}));
}

TEST(SdkSettings, InitWithoutTheAssetIsAContentFault) {
  const engine::Result<> loaded =
      SDKSettings::Init(engine::ContentFolder("/nonexistent"), Environment({}));
  ASSERT_FALSE(loaded.ok());
  // Only the prefix naming the asset is fixed; the reason after it is left open.
  EXPECT_TRUE(loaded.error().starts_with("SDKSettings.json: $: ")) << loaded.error();
  EXPECT_FALSE(SDKSettings::Settings.has_value());
}

TEST(SdkSettings, AFailedInitLeavesNoEarlierSettingsBehind) {
  // The first Init puts settings in place, so the empty result at the end shows that the second
  // one cleared them.
  ASSERT_TRUE(SDKSettings::Init(engine::ContentFolder(RIPOSTE_CONTENT_DIR), Environment({})).ok());
  ASSERT_FALSE(SDKSettings::Init(engine::ContentFolder("/nonexistent"), Environment({})).ok());
  EXPECT_FALSE(SDKSettings::Settings.has_value());
}

}  // namespace
}  // namespace game
