#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "bot/screen_view.h"

namespace bot {

// Where the fighter's tip can meet a missile on its way in, in window pixels.
struct Meeting {
  glm::vec2 at{0};
  int frames = 0;  // from now until the missile is there
  // The tip cannot be anywhere on the missile's path before it strikes: `at` is then where it
  // strikes, the last place a blade can still come between.
  bool inTime = true;
};

// A box of window pixels beside the fighter's middle (the middle of its shell, about its head).
struct BesideFighter {
  float sideways = 0;
  float above = 0;
  float below = 0;

  [[nodiscard]] bool Holds(glm::vec2 offset) const;
};

// How far and how fast the tip moves beside the fighter, measured from the bot's own fights:
// it never rises much over the fighter's middle, and an arrow's shaft meets it well off the
// arrow's middle.
struct TipReach {
  float speed = 8;  // pixels per frame
  BesideFighter box{170, 10, 300};
  float contact = 30;  // pixels between a missile's middle and the tip when they touch
};

// Follows the missile's path as the watch read it (straight for an arrow, curving for a bomb),
// with the fighter standing where it is, up to where it strikes the fighter. Of the places on
// it that lie within the tip's reach and that the tip can get to no later than the missile, the
// nearest the tip is chosen: a short move, so the finger hardly walks the fighter into the
// missile. Empty when the path does not strike the fighter within a second and a half (a missile
// that will miss is let fly), or the missile's motion is not read yet.
[[nodiscard]] std::optional<Meeting> MeetMissile(const SeenMissile& missile, glm::vec2 fighter,
                                                 glm::vec2 tip, const TipReach& reach = {});

}  // namespace bot
