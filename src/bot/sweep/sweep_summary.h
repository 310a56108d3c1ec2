#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bot {

// How the bot fared on one chapter over a sweep's runs.
struct ChapterSummary {
  int chapter = 0;
  int runs = 0;  // that played it
  int wins = 0;
  double medianSeconds = 0;  // of game time, over the runs that won it
  double medianCoins = 0;    // earned in it, over the runs that played it
  [[nodiscard]] double winRate() const { return runs == 0 ? 0 : static_cast<double>(wins) / runs; }
};

struct SweepSummary {
  int runs = 0;
  std::vector<ChapterSummary> chapters;  // by chapter number, from 0
};

// Reads run lines (one JSON object per line, as an autoplayed run prints it); a malformed line
// is an error naming its number.
struct RunLinesResult {
  std::vector<nlohmann::json> runs;
  std::string error;
};
[[nodiscard]] RunLinesResult ReadRunLines(const std::string& text);

[[nodiscard]] SweepSummary Summarize(const std::vector<nlohmann::json>& runs);

// The terminal table: per chapter the runs, win rate, median time and coins.
[[nodiscard]] std::string SummaryTable(const SweepSummary& summary);

}  // namespace bot
