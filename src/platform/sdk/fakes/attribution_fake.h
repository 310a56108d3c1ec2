/*
 * Keeps what each attribution call was given in public members for tests to read. Events and
 * revenues stay in call order within their own lists; the order between the lists is not recorded.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/attribution.h"

namespace engine {

// Records what the game sends for attribution.
class AttributionFake final : public Attribution {
 public:
  void Configure(const AttributionConfig& config) override { this->config = config; }
  void Start() override { ++starts; }
  void TrackEvent(const std::string& token) override { eventTokens.push_back(token); }
  void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }

  // Empty until Configure is called; a later call replaces the earlier value.
  std::optional<AttributionConfig> config;
  int starts = 0;
  std::vector<std::string> eventTokens;
  std::vector<AdRevenue> revenues;
};

}  // namespace engine
