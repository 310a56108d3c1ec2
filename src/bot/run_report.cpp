#include "bot/run_report.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace bot {
namespace {

struct ChapterPlay {
  bool won = false;
  double startSeconds = 0;
  double seconds = 0;
  long long coins = 0;
  int deaths = 0;
};

// A level set up this soon after the bot pressed a way into a duel is that duel.
constexpr double kDuelLoadSeconds = 2;

std::string EventOf(const nlohmann::ordered_json& line) {
  return line.value("event", std::string());
}

bool EntersDuel(const nlohmann::ordered_json& line) {
  const std::string button = line.value("button", std::string());
  return EventOf(line) == "AutoplayPress" &&
         (button == "ChallengeButton" || button == "AcceptButton");
}

// Tells the duels among the levels played: a duel is no chapter, won or lost.
class DuelWatch {
 public:
  // Whether `line` is played inside a duel, from its level's set-up to its end.
  bool InDuel(const nlohmann::ordered_json& line) {
    const std::string event = EventOf(line);
    const double t = line.value("t", 0.0);
    if (EntersDuel(line)) pressedAt_ = t;
    if (event == "OnLevelSetup") {
      inDuel_ = pressedAt_ && t - *pressedAt_ <= kDuelLoadSeconds;
      pressedAt_.reset();
    }
    const bool within = inDuel_;
    if (event == "OnLevelEnd") inDuel_ = false;
    return within;
  }

 private:
  std::optional<double> pressedAt_;
  bool inDuel_ = false;
};

}  // namespace

int RunReport::chaptersWon() const {
  // A chapter won again after a lost one sent the run back to it counts once.
  std::set<int> won;
  int chapter = -1;
  DuelWatch duels;
  for (const auto& line : capture_.lines()) {
    if (duels.InDuel(line)) continue;
    const std::string event = EventOf(line);
    if (event == "OnLevelSetup") chapter = line.value("chapter", 0);
    if (event == "OnLevelEnd" && line.value("win", false) && chapter >= 0) won.insert(chapter);
  }
  return static_cast<int>(won.size());
}

nlohmann::ordered_json RunReport::Line(std::int64_t frames, double gameSeconds,
                                       double wallSeconds) const {
  std::map<int, ChapterPlay> chapters;
  std::map<std::string, int> deaths;  // by the kind of the last blow taken
  std::map<std::string, int> blows;   // every blow taken, by its kind
  int parries = 0;
  std::string lastBlow;
  long long coins = 0;
  int powerUps = 0;
  int chapter = -1;
  int duelsFought = 0;
  int duelsWon = 0;
  DuelWatch duels;
  for (const auto& line : capture_.lines()) {
    const std::string event = EventOf(line);
    const double t = line.value("t", 0.0);
    if (duels.InDuel(line)) {
      duelsFought += event == "OnLevelEnd" ? 1 : 0;
      duelsWon += event == "OnLevelEnd" && line.value("win", false) ? 1 : 0;
      if (event == "OnCurrencyCollected") coins += line.value("amount", 0LL);
      if (event == "OnLevelEnd") lastBlow.clear();
      continue;
    }
    if (event == "OnLevelSetup") {
      chapter = line.value("chapter", 0);
      if (!chapters.contains(chapter)) chapters[chapter].startSeconds = t;
    } else if (event == "OnCurrencyCollected") {
      const long long amount = line.value("amount", 0LL);
      coins += amount;
      if (chapter >= 0) chapters[chapter].coins += amount;
    } else if (event == "OnPowerUpSelected") {
      ++powerUps;
    } else if (event == "Parry") {
      ++parries;
    } else if (event == "PlayerDamaged") {
      lastBlow = line.value("by", std::string("unknown"));
      ++blows[lastBlow];
    } else if (event == "OnLevelEnd" && chapter >= 0) {
      ChapterPlay& play = chapters[chapter];
      if (line.value("win", false)) {
        // The time to win is to the first win: a lost later chapter sends the run back through
        // this one again.
        if (!play.won) play.seconds = t - play.startSeconds;
        play.won = true;
      } else {
        ++play.deaths;
        // A run lost with no blow taken since the last one ended is a fall off the stage.
        ++deaths[lastBlow.empty() ? "fall" : lastBlow];
      }
      lastBlow.clear();
    }
  }
  nlohmann::ordered_json played = nlohmann::ordered_json::array();
  int won = 0;
  for (auto& [number, play] : chapters) {
    if (!play.won) play.seconds = gameSeconds - play.startSeconds;
    won += play.won ? 1 : 0;
    played.push_back({{"chapter", number},
                      {"won", play.won},
                      {"seconds", play.seconds},
                      {"coins", play.coins},
                      {"deaths", play.deaths}});
  }
  nlohmann::ordered_json byEnemy = nlohmann::ordered_json::object();
  for (const auto& [enemy, count] : deaths) byEnemy[enemy] = count;
  nlohmann::ordered_json blowsTaken = nlohmann::ordered_json::object();
  for (const auto& [enemy, count] : blows) blowsTaken[enemy] = count;
  return {{"seed", seed_},
          {"chapters_won", won},
          {"chapters", played},
          {"deaths", byEnemy},
          {"blows", blowsTaken},
          {"parries", parries},
          {"coins", coins},
          {"powerups", powerUps},
          {"duels", {{"fought", duelsFought}, {"won", duelsWon}}},
          {"frames", frames},
          {"game_seconds", gameSeconds},
          {"wall_seconds", wallSeconds}};
}

}  // namespace bot
