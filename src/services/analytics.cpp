#include "services/analytics.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/sdk_settings.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "services/ad_manager.h"
#include "services/current_services.h"

namespace game {
namespace {

struct EventToken {
  std::string_view eventName;
  std::string_view token;  // the attribution service's identifier for the event
};

// Identifiers that the attribution service issues for each event; they name events, they
// grant nothing, and the desktop backend writes them masked all the same.
constexpr std::array<EventToken, 9> kEventTokens = {{
    {"watch_rewarded_3", "wr03a1"},
    {"watch_rewarded_5", "wr05b2"},
    {"watch_rewarded_15", "wr15c3"},
    {"d3_retained", "rd03d4"},
    {"d7_retained", "rd07e5"},
    {"level_achieved_5", "la05f6"},
    {"level_achieved_10", "la10g7"},
    {"level_achieved_20", "la20h8"},
    {"level_achieved_50", "la50i9"},
}};

// An unreadable or missing time counts as the earliest date.
engine::DateTime ParseStoredTime(const std::string& text) {
  return engine::DateTime::ParseInvariant(text).value_or(
      engine::DateTime::MinValue(engine::DateTimeKind::Utc));
}

}  // namespace

void Analytics::Init(engine::Storage& storage) {
  if (Instance) return;
  engine::GameObject& object = engine::CreateGameObject(kObjectName);
  Analytics& analytics = object.AddComponent<Analytics>();
  Instance = &analytics;
  engine::DontDestroyOnLoad(object);

  storage_ = &storage;
  Data = AnalyticsData::Load(storage);
  AnalyticsInitialized = false;
  analytics.attributionStart_ = AdManager::OnAdSdkInitialized.Subscribe(InitAttribution);
  InitializeAnalyticsService();
  // One write for the start: the launch counted, or the record as loaded when the clock is
  // behind it.
  CountLaunch();
  SaveData();
}

void Analytics::SaveData() {
  // The folder belongs to the run that started this instance; without one nothing is saved.
  if (Instance && storage_) Data.Save(*storage_);
}

void Analytics::InitializeAnalyticsService() {
  const engine::Services* services = CurrentServices();
  if (!services || !services->analytics) return;
  // May run on a worker thread: it touches only the atomic flag and the thread-safe log.
  services->analytics->CheckAndFixDependencies([](engine::DependencyStatus status) {
    const bool available = status == engine::DependencyStatus::Available;
    AnalyticsInitialized = available;
    if (available) {
      engine::Log::Info("Analytics SDK initialised");
    } else {
      engine::Log::Error("Could not resolve all analytics SDK dependencies: " +
                         std::string(engine::ToString(status)));
    }
  });
}

void Analytics::InitAttribution() {
  const engine::Services* services = CurrentServices();
  if (!services || !services->attribution) return;
  const std::string token =
      SDKSettings::Settings ? SDKSettings::Settings->AttributionAndroidToken : std::string();
  services->attribution->Configure({.appToken = token,
                                    .production = true,
                                    .allowLogSuppression = true,
                                    .sendInBackground = true});
  services->attribution->Start();
  engine::Log::Info("Attribution SDK initialised");
}

std::string Analytics::GetAttributionToken(const std::string& eventName) {
  const auto* entry = std::find_if(kEventTokens.begin(), kEventTokens.end(),
                                   [&](const EventToken& e) { return e.eventName == eventName; });
  return entry == kEventTokens.end() ? std::string() : std::string(entry->token);
}

void Analytics::LogUAEvent(const std::string& eventName) {
  const std::string token = GetAttributionToken(eventName);
  if (token.empty()) return;
  engine::Log::Info("Logging UA Events: " + eventName);
  const engine::Services* services = CurrentServices();
  if (!services) return;
  if (services->attribution) services->attribution->TrackEvent(token);
  if (AnalyticsInitialized && services->analytics) services->analytics->LogEvent(eventName);
}

void Analytics::LogRewardedWatchedUA() {
  Data.RewardedWatched += 1;
  SaveData();
  LogUAEvent("watch_rewarded_" + std::to_string(Data.RewardedWatched));
}

void Analytics::LogRetentionUA() {
  if (CountLaunch()) SaveData();
}

bool Analytics::CountLaunch() {
  const engine::DateTime now = engine::Clock::Current().UtcNow();
  if (Data.InstallTime.empty()) Data.InstallTime = now.ToInvariantString();
  const engine::DateTime lastLogin = ParseStoredTime(Data.LastLogin);
  const engine::DateTime installed = ParseStoredTime(Data.InstallTime);
  if (now < lastLogin || now < installed) {
    engine::Log::Error("error logging retention: sanity check, possible cheater");
    return false;
  }
  const int days = (now - installed).days();
  if (now.date() > lastLogin.date()) {
    LogUAEvent("d" + std::to_string(std::max(days, 0)) + "_retained");
  }
  Data.SessionCount += 1;
  Data.LastLogin = now.ToInvariantString();
  return true;
}

}  // namespace game
