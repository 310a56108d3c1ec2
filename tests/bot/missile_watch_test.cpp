#include "bot/missile_watch.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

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
    std::vector<SeenMissile> first = {{"Arrow", c.before}};
    watch.KeepIncoming(first, kFighter);
    EXPECT_EQ(first.size(), 1u) << c.name << ": a missile seen for the first time counts";
    std::vector<SeenMissile> second = {{"Arrow", c.now}};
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
    std::vector<SeenMissile> seen = {{"Bomb", at}};
    watch.KeepIncoming(seen, kFighter);
    EXPECT_EQ(seen.size() == 1, kept) << at.x << ", " << at.y;
  }
}

// Places on consecutive frames, oldest first, from a position and a per-frame motion.
std::deque<glm::vec2> PathOf(glm::vec2 from, glm::vec2 velocity, glm::vec2 acceleration,
                             const std::vector<float>& jitter = {}) {
  std::deque<glm::vec2> path;
  for (std::size_t i = 0; i < MissileWatch::kPathFrames; ++i) {
    const auto t = static_cast<float>(i);
    const float shake = i < jitter.size() ? jitter[i] : 0;
    path.push_back(from + velocity * t + 0.5f * acceleration * t * t + glm::vec2(shake, 0));
  }
  return path;
}

TEST(MissileWatchTest, AnArrowIsReadAsALineAndABombAsACurve) {
  struct Case {
    const char* name;
    const char* missile;
    std::deque<glm::vec2> path;
    glm::vec2 velocity;  // at the newest place
    glm::vec2 acceleration;
  };
  const glm::vec2 lob{-5, 4};
  const glm::vec2 gravity{0, -0.3f};
  const std::vector<Case> cases = {
      {"an arrow through the uneven steps of the frames",
       "Arrow",
       PathOf({400, 250}, {-10, 0}, {0, 0}, {0, 1.5f, -1.5f, 0, 0, -1.5f, 1.5f, 0}),
       {-10, 0},
       {0, 0}},
      {"a bomb's lob", "Bomb", PathOf({400, 600}, lob, gravity), lob + 7.0f * gravity, gravity},
      // A line through the same places: its slope is the mean of the curve's.
      {"the same path taken by an arrow",
       "Arrow",
       PathOf({400, 600}, lob, gravity),
       lob + 3.5f * gravity,
       {0, 0}},
      {"a missile seen once", "Bomb", {{400, 600}}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SeenMissile missile{c.missile, c.path.back()};
    ReadMotion(c.path, c.missile == std::string("Bomb"), missile);
    EXPECT_NEAR(glm::distance(missile.velocity, c.velocity), 0, 0.05f) << c.name;
    EXPECT_NEAR(glm::distance(missile.acceleration, c.acceleration), 0, 0.01f) << c.name;
  }
}

// The camera follows the fighter: both slide across the window together, and the motion read is
// the missile's beside the fighter.
TEST(MissileWatchTest, TheMotionIsReadBesideTheFighterWhateverTheCameraDoes) {
  MissileWatch watch;
  std::vector<SeenMissile> seen;
  for (int frame = 0; frame < 6; ++frame) {
    const glm::vec2 pan(5.0f * static_cast<float>(frame), -2.0f * static_cast<float>(frame));
    seen = {{"Arrow", glm::vec2(500 - 10 * frame, 300) + pan}};
    watch.KeepIncoming(seen, kFighter + pan);
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(glm::distance(seen[0].velocity, glm::vec2(-10, 0)), 0, 0.01f);
}

// A blow holds the world still for a moment: a flying missile stopped dead is still coming.
TEST(MissileWatchTest, AMissileHeldStillByABlowIsStillComingAndKeepsItsSpeed) {
  MissileWatch watch;
  const std::vector<glm::vec2> glances = {{400, 300}, {390, 300}, {380, 300}, {370, 300},
                                          {370, 300}, {370, 300}, {360, 300}};
  for (glm::vec2 at : glances) {
    std::vector<SeenMissile> seen = {{"Arrow", at}};
    watch.KeepIncoming(seen, kFighter);
    ASSERT_EQ(seen.size(), 1u) << at.x;
    if (at.x < 390) {
      EXPECT_NEAR(seen[0].velocity.x, -10, 0.01f) << at.x;
    }
  }
}

TEST(MissileWatchTest, AnArrowTheTipTouchedIsLeftOutThoughItFliesOnAtTheFighter) {
  struct Case {
    const char* name;
    const char* missile;
    bool keptAfterTheTouch;
  };
  // A batted bomb may fall back on the fighter: it is judged by its flight alone.
  const std::vector<Case> cases = {{"an arrow", "Arrow", false}, {"a bomb", "Bomb", true}};
  for (const Case& c : cases) {
    MissileWatch watch;
    const glm::vec2 away{100, 100};
    const std::vector<std::pair<glm::vec2, glm::vec2>> glances = {
        {{300, 300}, away}, {{290, 300}, {280, 310}}, {{280, 300}, away}, {{270, 300}, away}};
    for (std::size_t i = 0; i < glances.size(); ++i) {
      std::vector<SeenMissile> seen = {{c.missile, glances[i].first}};
      watch.KeepIncoming(seen, kFighter, glances[i].second);
      EXPECT_EQ(seen.size() == 1, i == 0 || c.keptAfterTheTouch) << c.name << ", glance " << i;
    }
  }
}

}  // namespace
}  // namespace bot
