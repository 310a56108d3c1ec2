/*
 * Checks where and when MeetMissile sends the tip to stop a missile, given the missile's place and
 * motion, the fighter's middle and the tip. Each row states the meeting point, the frames until
 * then and whether the tip can be there in time, or that the missile is to be let by.
 */
#include "bot/interception.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/geometric.hpp>

namespace bot {
namespace {

constexpr glm::vec2 kFighter{100, 300};

// Where the tip is sent for one missile, with the fighter's middle at kFighter.
TEST(InterceptionTest, TheTipIsSentToWhereTheMissileWillBeNotWhereItIs) {
  struct Case {
    const char* name;
    SeenMissile missile;
    glm::vec2 tip;
    std::optional<glm::vec2> meetAt;  // none: let it fly
    int frames;
    bool inTime;
  };
  // The numbers follow from place + velocity * t + half the acceleration * t * t. The climbing
  // arrow after 26 frames is at 500 - 260 = 240 and 100 + 130 = 230, where the line to the tip
  // stands square to its path. The bomb after 60 is at 400 - 300 = 100 and 600 + 240 - 540 = 300;
  // the one falling short is then still at x = 280.
  const std::vector<Case> cases = {
      {"an arrow flying level at the chest, the tip already on its path: it waits there",
       {"Arrow", {500, 250}, {-10, 0}, {0, 0}},
       {200, 250},
       glm::vec2(200, 250),
       30,
       true},
      {"an arrow flying level over the tip: the tip rises straight to its path",
       {"Arrow", {500, 250}, {-10, 0}, {0, 0}},
       {200, 150},
       glm::vec2(200, 250),
       30,
       true},
      {"an arrow climbing at the fighter: met where its line passes nearest the tip",
       {"Arrow", {500, 100}, {-10, 5}, {0, 0}},
       {200, 150},
       glm::vec2(240, 230),
       26,
       true},
      // Lobbed to come down on the head 60 frames from now.
      {"a bomb coming down on the fighter: met on its way down, above its head",
       {"Bomb", {400, 600}, {-5, 4}, {0, -0.3f}},
       {160, 250},
       glm::vec2(100, 300),
       60,
       true},
      {"an arrow too fast for the tip: the blade goes to where it strikes",
       {"Arrow", {330, 250}, {-40, 0}, {0, 0}},
       {100, 50},
       glm::vec2(170, 250),
       4,
       false},
      {"an arrow flying over the fighter's head",
       {"Arrow", {500, 500}, {-10, 0}, {0, 0}},
       {200, 250},
       std::nullopt,
       0,
       false},
      {"an arrow flying away from the fighter",
       {"Arrow", {300, 250}, {10, 0}, {0, 0}},
       {200, 250},
       std::nullopt,
       0,
       false},
      {"a bomb falling short of the fighter",
       {"Bomb", {400, 600}, {-2, 4}, {0, -0.3f}},
       {160, 250},
       std::nullopt,
       0,
       false},
      {"a missile just seen, its motion not read yet",
       {"Arrow", {300, 250}, {0, 0}, {0, 0}},
       {200, 250},
       std::nullopt,
       0,
       false},
  };
  for (const Case& c : cases) {
    const std::optional<Meeting> meeting = MeetMissile(c.missile, kFighter, c.tip);
    ASSERT_EQ(meeting.has_value(), c.meetAt.has_value()) << c.name;
    // Rows with no meeting end here, so their 0 and false are only fillers.
    if (!meeting) continue;
    EXPECT_LT(glm::distance(meeting->at, *c.meetAt), 1.0f)
        << c.name << ": sent to " << meeting->at.x << ", " << meeting->at.y;
    // The place may be off by up to one unit, but the frame count must match exactly.
    EXPECT_EQ(meeting->frames, c.frames) << c.name;
    EXPECT_EQ(meeting->inTime, c.inTime) << c.name;
  }
}

}  // namespace
}  // namespace bot
