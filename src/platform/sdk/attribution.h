#pragma once

#include <string>

namespace engine {

struct AttributionConfig {
  std::string appToken{};  // a deployment secret: backends never log it
  bool production = true;
  bool allowLogSuppression = true;
  bool sendInBackground = true;
};

// The attribution SDK's identifier for revenue that the ad-mediation SDK reports.
inline constexpr const char* kAttributionMediationSource = "riposte_mediation";

// One impression's revenue reported for attribution.
struct AdRevenue {
  std::string source{};  // the attribution SDK's name for the mediation SDK
  double revenue = 0.0;
  std::string currency = "USD";
  std::string network{};
  std::string adUnit{};
  std::string placement{};
};

// The attribution SDK: milestone events by token, and advert revenue. Fire and forget: nothing
// is reported back. Main thread only.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Configure(const AttributionConfig& config) = 0;
  virtual void Start() = 0;
  // `token` is the attribution service's identifier for the event.
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
