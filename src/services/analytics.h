#pragma once

#include <atomic>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/storage/storage.h"
#include "services/analytics_data.h"

namespace game {

// Starts the attribution and analytics SDKs and reports user-acquisition milestones to both:
// rewarded adverts watched and the day of return since installation. A milestone reaches the
// services only when the event-token table has a token for it. One per run, on its own object
// that survives scene loads; main thread only, except the analytics SDK's start-up check.
class Analytics : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Analytics";

  static inline engine::Ref<Analytics> Instance;
  // The milestone record, loaded by Init and saved after every change.
  static inline AnalyticsData Data;
  // Set once the analytics SDK has found what it needs. Its check may answer on a worker
  // thread, so the flag is atomic; a main-thread reader that has not seen it yet sends
  // milestones to attribution only.
  static inline std::atomic<bool> AnalyticsInitialized{false};

  // Run once by the session's start-up, after the first scene has loaded; `storage` (the data
  // folder) must outlive the run.
  static void Init(engine::Storage& storage);

  // A reward earned from a rewarded advert: counted, saved, and its milestone reported.
  static void LogRewardedWatchedUA();
  // Sends the milestone to both services; a name without a token sends nothing.
  static void LogUAEvent(const std::string& eventName);
  // The attribution token for an event name (exact, case-sensitive); empty when there is none.
  [[nodiscard]] static std::string GetAttributionToken(const std::string& eventName);
  // Counts the launch, and reports the day of return at the first launch of a UTC day.
  static void LogRetentionUA();
  // Starts the attribution SDK; follows the ad-mediation SDK's initialisation.
  static void InitAttribution();
  // Asks the analytics SDK to check its dependencies; the answer sets AnalyticsInitialized.
  static void InitializeAnalyticsService();

 private:
  static void SaveData();
  // LogRetentionUA without the save; false when the clock is behind the record (nothing
  // counted).
  static bool CountLaunch();

  static inline engine::Storage* storage_ = nullptr;
  engine::Subscription attributionStart_;
};

}  // namespace game
