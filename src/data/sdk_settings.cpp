/*
 * Loads the SDK settings from a JSON file and lets environment variables override single values.
 * Init() reads the text and hands it to ParseSdkSettings(), which fills the members by walking one
 * table of keys, variable names and member pointers. The static Settings is filled only when both
 * steps succeed; otherwise the fault goes back to the caller.
 */
#include "data/sdk_settings.h"

#include <cstdlib>

#include "data/content/content_loader.h"
#include "data/content/json_cursor.h"
#include "platform/engine/log.h"

namespace game {
namespace {

struct SettingField {
  std::string_view key;
  std::string_view environmentName;
  std::string SDKSettings::*member;
};

constexpr SettingField kFields[] = {
    {.key = "AdSdkKey", .environmentName = "RIPOSTE_AD_SDK_KEY", .member = &SDKSettings::AdSdkKey},
    {.key = "AndroidRewardedAdUnitId",
     .environmentName = "RIPOSTE_ANDROID_REWARDED_AD_UNIT_ID",
     .member = &SDKSettings::AndroidRewardedAdUnitId},
    {.key = "IOSRewardedAdUnitId",
     .environmentName = "RIPOSTE_IOS_REWARDED_AD_UNIT_ID",
     .member = &SDKSettings::IOSRewardedAdUnitId},
    {.key = "AttributionAndroidToken",
     .environmentName = "RIPOSTE_ATTRIBUTION_ANDROID_TOKEN",
     .member = &SDKSettings::AttributionAndroidToken},
    {.key = "AttributionIOSToken",
     .environmentName = "RIPOSTE_ATTRIBUTION_IOS_TOKEN",
     .member = &SDKSettings::AttributionIOSToken},
    {.key = "DebugPassword",
     .environmentName = "RIPOSTE_DEBUG_PASSWORD",
     .member = &SDKSettings::DebugPassword},
};

std::string FileName() {
  return std::string(SDKSettings::kAssetName) + ".json";
}

}  // namespace

std::optional<SDKSettings> SDKSettings::Settings;

// The view is copied because getenv needs a terminated string, and the result is copied because
// the environment's own storage can change later.
std::optional<std::string> ProcessEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

engine::Result<> SDKSettings::Init(const engine::ContentFolder& content,
                                   const EnvironmentLookup& environment) {
  // A failed load leaves no settings behind, never those of an earlier load.
  Settings.reset();
  engine::Result<std::string> text = FolderSource(content)(FileName());
  if (!text) return text.failure();
  engine::Result<SDKSettings> settings = ParseSdkSettings(text.value(), environment);
  if (!settings) return settings.failure();
  Settings = std::move(settings).value();
  engine::Log::Info("SDK Settings Loaded");
  return {};
}

engine::Result<SDKSettings> ParseSdkSettings(std::string_view text,
                                             const EnvironmentLookup& environment) {
  FaultSink sink(FileName());
  const nlohmann::json document = ParseDocument(text, sink);
  const JsonCursor root(document, "$", sink);
  // The keys are listed by index, so this list does not grow with kFields: a new row needs its key
  // added here too.
  root.ExpectFields({kFields[0].key, kFields[1].key, kFields[2].key, kFields[3].key, kFields[4].key,
                     kFields[5].key});
  SDKSettings settings;
  for (const SettingField& field : kFields) {
    // The file's value is read even when a variable will replace it, so a fault in it fails the
    // load either way.
    settings.*field.member = root.Get<std::string>(field.key);
    // A variable set to an empty string counts as unset and leaves the file's value in place.
    if (std::optional<std::string> deployed = environment(field.environmentName);
        deployed && !deployed->empty()) {
      settings.*field.member = std::move(*deployed);
    }
  }
  if (sink.failed()) return sink.fault();
  return settings;
}

}  // namespace game
