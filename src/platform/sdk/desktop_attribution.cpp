/*
 * Turns each attribution call into one event log line under a shared service name. Configure
 * belongs before Start, but a wrong order only adds a warning and the call is still logged. As
 * tokens are masked, lines for two different non-empty event tokens differ only in their time.
 */
#include "platform/sdk/desktop_attribution.h"

#include "platform/engine/log.h"

namespace engine {
namespace {

constexpr const char* kService = "attribution";

}  // namespace

void DesktopAttribution::Configure(const AttributionConfig& config) {
  // Set by any Configure, even one with an empty token, and not cleared again.
  configured_ = true;
  log_->Append(kService, "configure",
               {{"appToken", EventLog::Masked(config.appToken)},
                {"production", config.production},
                {"allowLogSuppression", config.allowLogSuppression},
                {"sendInBackground", config.sendInBackground}});
}

void DesktopAttribution::Start() {
  if (!configured_) Log::Warning("Attribution: started before it was configured");
  log_->Append(kService, "start");
}

void DesktopAttribution::TrackEvent(const std::string& token) {
  log_->Append(kService, "trackEvent", {{"token", EventLog::Masked(token)}});
}

// Amount and currency are written as given, with no conversion or check.
void DesktopAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  log_->Append(kService, "trackAdRevenue",
               {{"source", revenue.source},
                {"revenue", revenue.revenue},
                {"currency", revenue.currency},
                {"network", revenue.network},
                {"adUnit", revenue.adUnit},
                {"placement", revenue.placement}});
}

}  // namespace engine
