/*
 * Turns the text of run lines into per-chapter figures and lays them out as a table. ReadRunLines
 * parses the text, Summarize pools the played chapters of all runs by chapter number and reduces
 * each pool to counts and medians, and SummaryTable formats the result. No state is shared: each
 * step works only on what the one before returned.
 */
#include "bot/sweep/sweep_summary.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace bot {
namespace {

// Takes its own copy because sorting reorders it. An even count averages the two middle values: 4,
// 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct ChapterSamples {
  int runs = 0;
  int wins = 0;
  std::vector<double> winSeconds;
  std::vector<double> coins;
};

}  // namespace

RunLinesResult ReadRunLines(const std::string& text) {
  RunLinesResult result;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank lines are skipped, so the number in an error matches the line in the
    // text.
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json run = nlohmann::json::parse(line, nullptr, false);
    if (run.is_discarded() || !run.is_object() || !run.contains("chapters") ||
        !run["chapters"].is_array()) {
      // The first bad line ends the read and drops the runs parsed so far.
      return {{}, "line " + std::to_string(number) + ": not a run line"};
    }
    result.runs.push_back(std::move(run));
  }
  return result;
}

SweepSummary Summarize(const std::vector<nlohmann::json>& runs) {
  std::map<int, ChapterSamples> samples;
  for (const nlohmann::json& run : runs) {
    for (const nlohmann::json& played : run["chapters"]) {
      ChapterSamples& chapter = samples[played.value("chapter", 0)];
      ++chapter.runs;
      chapter.coins.push_back(played.value("coins", 0.0));
      if (played.value("won", false)) {
        ++chapter.wins;
        chapter.winSeconds.push_back(played.value("seconds", 0.0));
      }
    }
  }
  SweepSummary summary;
  summary.runs = static_cast<int>(runs.size());
  // The map is ordered, so its last key is the highest chapter; -1 keeps the loop from running
  // when nothing was played.
  const int last = samples.empty() ? -1 : samples.rbegin()->first;
  for (int number = 0; number <= last; ++number) {
    // Indexing adds an empty entry for a chapter nobody played. With only 0 and 2 played, chapter
    // 1 still gets a row of zeros, so a chapter's position in the list equals its number.
    const ChapterSamples& chapter = samples[number];
    summary.chapters.push_back(
        {number, chapter.runs, chapter.wins, Median(chapter.winSeconds), Median(chapter.coins)});
  }
  return summary;
}

std::string SummaryTable(const SweepSummary& summary) {
  std::string table = "chapter   runs   won   win rate   median time   median coins\n";
  for (const ChapterSummary& chapter : summary.chapters) {
    char row[128];
    std::snprintf(row, sizeof row, "%7d %6d %5d %9.0f%% %12.1fs %14.0f\n", chapter.chapter,
                  chapter.runs, chapter.wins, 100 * chapter.winRate(), chapter.medianSeconds,
                  chapter.medianCoins);
    table += row;
  }
  return table + std::to_string(summary.runs) + " runs\n";
}

}  // namespace bot
