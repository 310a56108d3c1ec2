#pragma once

#include <memory>

#include "platform/sdk/attribution.h"
#include "platform/sdk/event_log.h"

namespace engine {

// Writes every call to the event log instead of sending it; the app token and event tokens
// appear only masked.
class DesktopAttribution final : public Attribution {
 public:
  explicit DesktopAttribution(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

  void Configure(const AttributionConfig& config) override;
  void Start() override;
  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  std::shared_ptr<EventLog> log_;
  bool configured_ = false;
};

}  // namespace engine
