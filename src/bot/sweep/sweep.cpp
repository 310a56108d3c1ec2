/*
 * Plays a range of seeds as parallel child processes of the game binary and reduces their run
 * lines to a table and a chart. ParseSweepArguments turns the flags into the settings that
 * RunSweep takes. RunSweep either has PlayRuns produce one file per seed or reads lines made
 * elsewhere. A child hands its results back through files and its exit status. Both sources meet
 * at ReadRunLines, so the figures are worked out the same way for either.
 */
#include "bot/sweep/sweep.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "bot/sweep/sweep_chart.h"
#include "bot/sweep/sweep_summary.h"

// POSIX leaves the declaration of environ to the program; the children are given this process's
// environment through it.
extern char** environ;

namespace bot {
namespace {

// True only when the whole text is one number: for "12x" stoll stops after 2 of 3 characters, so
// it is refused, though `out` already holds 12. Text without digits, or a number too large for
// long long, makes stoll throw, which turns into false.
bool ParseInt(const std::string& text, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// Starts one headless autoplayed run whose run line goes to `line`; its process id, or -1.
pid_t StartRun(const SweepSettings& settings, std::uint64_t seed, const std::string& line,
               const std::string& dataDir) {
  std::vector<std::string> arguments = {settings.binary,
                                        "--headless",
                                        "--autoplay",
                                        "--seed",
                                        std::to_string(seed),
                                        "--seconds",
                                        std::to_string(settings.seconds),
                                        "--autoplay-chapters",
                                        std::to_string(settings.chapters),
                                        "--data-dir",
                                        dataDir};
  // These are bare pointers into `arguments`, which must stay alive and unchanged until
  // posix_spawn returns. The null at the end marks where the list stops.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The child's standard output is the file itself, so what the game prints there becomes the run
  // line. O_TRUNC clears what an earlier sweep left for the same seed.
  posix_spawn_file_actions_addopen(&files, 1, line.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The parent draws its progress on stderr, and messages from many children would break up that
  // line.
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  // posix_spawn returns an error number, 0 for success, and takes the binary as a path without
  // searching PATH.
  const int failed =
      posix_spawn(&child, settings.binary.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : child;
}

void ShowProgress(int done, int total, std::chrono::steady_clock::time_point started) {
  const double spent =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Time spent per finished run, times the runs left: 20 of 100 done after 60 s gives 60 / 20 * 80
  // = 240 s. Parallel jobs are already counted in that rate. Before the first run ends there is no
  // rate, so 0 is shown.
  const double left = done == 0 ? 0 : spent / done * (total - done);
  // The carriage return redraws the same line, and the spaces at the end cover what a longer one
  // left behind.
  std::fprintf(stderr, "\rsweep: %d/%d runs done, about %.0f s left   ", done, total, left);
  std::fflush(stderr);
}

// Plays every seed; false (after a message) when a run could not be started or failed.
bool PlayRuns(const SweepSettings& settings, const std::filesystem::path& out) {
  // The children's O_CREAT makes a file but not its directory, so this has to exist before the
  // first start.
  std::filesystem::create_directories(out / "runs");
  // hardware_concurrency may answer 0 when it cannot tell, and with no job allowed the loop below
  // would start nothing.
  const int jobs = settings.jobs > 0
                       ? settings.jobs
                       : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const auto started = std::chrono::steady_clock::now();
  std::map<pid_t, std::uint64_t> running;
  int next = 0;
  int done = 0;
  bool allWell = true;
  ShowProgress(0, settings.runs, started);
  while (done < settings.runs) {
    // Fills the free places, then waits for one child to end: with 8 jobs the first pass starts 8
    // runs, and each later one replaces a run that finished.
    while (next < settings.runs && static_cast<int>(running.size()) < jobs) {
      const std::uint64_t seed = settings.firstSeed + static_cast<std::uint64_t>(next++);
      const std::string name = std::to_string(seed);
      const pid_t child = StartRun(settings, seed, (out / "runs" / (name + ".json")).string(),
                                   (out / "data" / name).string());
      if (child < 0) {
        std::cerr << "\nsweep: cannot start '" << settings.binary << "'\n";
        return false;
      }
      running[child] = seed;
    }
    int status = 0;
    const pid_t finished = waitpid(-1, &status, 0);
    if (finished < 0) break;
    const auto run = running.find(finished);
    // waitpid(-1) reports whichever child ended; one that is not in the map is not counted as a
    // run.
    if (run == running.end()) continue;
    // The exit status has a meaning only after a normal exit, so a run ended by a signal is caught
    // by the first test. A failed run still counts as done and the other seeds are played on.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cerr << "\nsweep: the run of seed " << run->second << " failed\n";
      allWell = false;
    }
    running.erase(run);
    ShowProgress(++done, settings.runs, started);
  }
  std::cerr << "\n";
  return allWell;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string SweepUsage() {
  return "usage: riposte sweep [flags]\n"
         "  --runs N        seeds to play (default 100)\n"
         "  --first-seed S  the first seed (default 1)\n"
         "  --jobs J        processes at once (default: one per core)\n"
         "  --seconds S     game time limit of a run (default 900)\n"
         "  --chapters C    a run stops after winning C chapters (default 4)\n"
         "  --out DIR       where the run lines, the summary and the chart go (default sweep)\n"
         "  --summarize F   read run lines from F (made elsewhere) instead of playing\n"
         "  --help          print this and exit\n";
}

// Stops at the first bad flag and returns its message with no settings. A flag given twice keeps
// its last value, and --help takes no value and does not end the reading.
SweepParse ParseSweepArguments(const std::vector<std::string>& arguments, std::string binary) {
  SweepSettings settings;
  settings.binary = std::move(binary);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--help") {
      settings.help = true;
      continue;
    }
    if (i + 1 >= arguments.size()) return {std::nullopt, "sweep: " + flag + " needs a value"};
    // The next argument is taken as the value whatever it looks like, so "--out --help" names a
    // directory.
    const std::string& value = arguments[++i];
    long long number = 0;
    const bool positive = ParseInt(value, number) && number > 0;
    const std::string bad = "sweep: bad value '" + value + "' for " + flag;
    if (flag == "--runs" || flag == "--jobs" || flag == "--chapters" || flag == "--seconds") {
      if (!positive) return {std::nullopt, bad};
      if (flag == "--runs") settings.runs = static_cast<int>(number);
      if (flag == "--jobs") settings.jobs = static_cast<int>(number);
      if (flag == "--chapters") settings.chapters = static_cast<int>(number);
      if (flag == "--seconds") settings.seconds = static_cast<double>(number);
    } else if (flag == "--first-seed") {
      // Unlike the counts above, a seed may be 0.
      if (!ParseInt(value, number) || number < 0) return {std::nullopt, bad};
      settings.firstSeed = static_cast<std::uint64_t>(number);
    } else if (flag == "--out" || flag == "--summarize") {
      if (value.empty()) return {std::nullopt, bad};
      (flag == "--out" ? settings.out : settings.summarize) = value;
    } else {
      return {std::nullopt, "sweep: unknown flag '" + flag + "'"};
    }
  }
  return {settings, ""};
}

// Returns 0 when the chart is drawn, 1 when a run or the chart failed, and 2 when the run lines
// could not be read.
int RunSweep(const SweepSettings& settings) {
  const std::filesystem::path out = settings.out;
  std::string lines;
  if (!settings.summarize.empty()) {
    lines = ReadFile(settings.summarize);
  } else {
    if (!PlayRuns(settings, out)) return 1;
    // Joined in the order of the seeds, not in the order the runs ended, so the number of jobs
    // does not change the order of the lines.
    for (int i = 0; i < settings.runs; ++i) {
      const auto seed = settings.firstSeed + static_cast<std::uint64_t>(i);
      lines += ReadFile(out / "runs" / (std::to_string(seed) + ".json"));
    }
    // The unnamed stream is destroyed at the end of this statement, which closes the file.
    std::ofstream(out / "runs.jsonl", std::ios::binary) << lines;
  }
  const RunLinesResult read = ReadRunLines(lines);
  if (!read.error.empty()) {
    std::cerr << "sweep: "
              << (settings.summarize.empty() ? (out / "runs.jsonl").string() : settings.summarize)
              << ": " << read.error << "\n";
    return 2;
  }
  const SweepSummary summary = Summarize(read.runs);
  std::cout << SummaryTable(summary);
  // When lines are read from a file, PlayRuns has not made this directory, and the chart needs it.
  std::filesystem::create_directories(out);
  std::string error;
  if (!WriteSweepChart(summary, (out / "chart.png").string(), &error)) {
    std::cerr << "sweep: " << error << "\n";
    return 1;
  }
  std::cout << "chart: " << (out / "chart.png").string() << "\n";
  return 0;
}

}  // namespace bot
