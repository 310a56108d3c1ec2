#include "bot/missile_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bot {
namespace {

constexpr glm::vec2 kFighter{100, 300};

// Two glances a frame apart at one missile: whether the second still counts it as coming.
TEST(MissileWatchTest, OnlyAMissileClosingOnTheFighterIsKept) {
  struct Case {
    const char* name;
    glm::vec2 before;
    glm::vec2 now;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"an arrow flying at the fighter", {300, 320}, {288, 320}, true},
      {"a bomb coming down on the fighter", {200, 500}, {195, 490}, true},
      {"an arrow deflected back the way it came", {150, 320}, {162, 330}, false},
      {"a spent arrow lying still at the fighter's feet", {130, 250}, {130.2f, 250}, false},
      {"one so far from the last glance it is another", {400, 320}, {180, 320}, true},
  };
  for (const Case& c : cases) {
    MissileWatch watch;
    std::vector<SeenThing> first = {{"Arrow", c.before}};
    watch.KeepIncoming(first, kFighter);
    EXPECT_EQ(first.size(), 1u) << c.name << ": a missile seen for the first time counts";
    std::vector<SeenThing> second = {{"Arrow", c.now}};
    watch.KeepIncoming(second, kFighter);
    EXPECT_EQ(second.size() == 1, c.kept) << c.name;
  }
}

TEST(MissileWatchTest, AMissileLeftOutIsStillFollowedUntilItTurnsBack) {
  MissileWatch watch;
  const std::vector<std::pair<glm::vec2, bool>> glances = {
      {{150, 320}, true},                       // first seen
      {{160, 320}, false},                      // batted away
      {{170, 320}, false},                      // still going
      {{180, 320}, false}, {{175, 310}, true},  // falls back at the fighter
  };
  for (const auto& [at, kept] : glances) {
    std::vector<SeenThing> seen = {{"Bomb", at}};
    watch.KeepIncoming(seen, kFighter);
    EXPECT_EQ(seen.size() == 1, kept) << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace bot
