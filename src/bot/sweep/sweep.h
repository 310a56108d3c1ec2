#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bot {

// What `riposte sweep` was asked for.
struct SweepSettings {
  std::string binary;  // the game to run, one process per seed
  int runs = 100;
  std::uint64_t firstSeed = 1;
  int jobs = 0;          // processes at once; 0: one per core
  double seconds = 900;  // game time limit of a run
  int chapters = 4;      // a run stops once it has won this many
  std::string out = "sweep";
  std::string summarize;  // read run lines from this file instead of playing
  bool help = false;      // print the usage and play nothing
};

struct SweepParse {
  std::optional<SweepSettings> settings;
  std::string error;
};
[[nodiscard]] SweepParse ParseSweepArguments(const std::vector<std::string>& arguments,
                                             std::string binary);
[[nodiscard]] std::string SweepUsage();

// Plays the seeds headless with autoplay in parallel processes, each writing its run line to
// `out`/runs/<seed>.json, with a progress line on the terminal; then writes every line to
// `out`/runs.jsonl, prints the summary table and draws `out`/chart.png. Returns the exit
// status.
[[nodiscard]] int RunSweep(const SweepSettings& settings);

}  // namespace bot
