#pragma once

#include <string>

#include "bot/sweep/sweep_summary.h"

namespace bot {

// A PNG of the difficulty curve: per chapter a bar of the bot's win rate (left scale, 0 to
// 100 %) and a line through the median time to win it (right scale). False, with the reason in
// `error`, when the file cannot be written.
[[nodiscard]] bool WriteSweepChart(const SweepSummary& summary, const std::string& path,
                                   std::string* error);

}  // namespace bot
