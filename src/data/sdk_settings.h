#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/content_folder.h"
#include "platform/storage/result.h"

namespace game {

// Looks an environment variable up; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> ProcessEnvironment(std::string_view name);

// The SDK identifiers and the debug password. They are deployment values: the content file holds
// placeholders, and a non-empty environment variable of the same purpose overrides each. They are
// secrets to the extent a key can be: nothing here ever writes them to a log or a message.
struct SDKSettings {
  static constexpr std::string_view kAssetName = "SDKSettings";

  std::string AdSdkKey;                 // RIPOSTE_AD_SDK_KEY
  std::string AndroidRewardedAdUnitId;  // RIPOSTE_ANDROID_REWARDED_AD_UNIT_ID
  std::string IOSRewardedAdUnitId;      // RIPOSTE_IOS_REWARDED_AD_UNIT_ID
  std::string AttributionAndroidToken;  // RIPOSTE_ATTRIBUTION_ANDROID_TOKEN
  std::string AttributionIOSToken;      // RIPOSTE_ATTRIBUTION_IOS_TOKEN
  // Opens the advert SDK's test screen from the settings; typed only, never shown or logged.
  std::string DebugPassword;  // RIPOSTE_DEBUG_PASSWORD

  // The loaded settings, for the life of the process; empty before Init().
  static std::optional<SDKSettings> Settings;

  // Loads the asset named "SDKSettings" (SDKSettings.json), applies the environment, stores it
  // in Settings and logs "SDK Settings Loaded". Run once before the first scene; a failure is
  // a content fault line, which stops start-up like any other, and leaves Settings empty.
  static engine::Result<> Init(const engine::ContentFolder& content,
                               const EnvironmentLookup& environment = ProcessEnvironment);
};

// The asset's JSON with the environment applied.
engine::Result<SDKSettings> ParseSdkSettings(std::string_view text,
                                             const EnvironmentLookup& environment);

}  // namespace game
