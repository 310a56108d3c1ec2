/*
 * Keeps everything sent to attribution in public fields, in call order, and answers nothing.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/attribution.h"

namespace test_support {

// Records what the game sends for attribution.
class AttributionFake final : public engine::Attribution {
 public:
  // The parameter hides the field of the same name, hence this.
  void Configure(const engine::AttributionConfig& config) override { this->config = config; }
  void Start() override { ++starts; }
  void TrackEvent(const std::string& token) override { eventTokens.push_back(token); }
  void TrackAdRevenue(const engine::AdRevenue& revenue) override { revenues.push_back(revenue); }

  // Empty until Configure is called; a later call replaces the earlier configuration.
  std::optional<engine::AttributionConfig> config;
  int starts = 0;
  std::vector<std::string> eventTokens;
  std::vector<engine::AdRevenue> revenues;
};

}  // namespace test_support
