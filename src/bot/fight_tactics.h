#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "bot/blow_watch.h"
#include "bot/screen_view.h"

namespace bot {

// What the weapon goes for this frame.
enum class Aim { Strike, Parry, Deflect };

struct Swing {
  Aim aim = Aim::Strike;
  glm::vec2 target{0};     // window pixels
  glm::vec2 direction{0};  // unit: where the finger moves from the weapon tip's side
};

// The fight as a player reads it: an arrow or bomb coming at the fighter is met with the tip
// where its path and the tip's can cross, when the tip must set out to be there in time;
// with a watch, a blow announced by a nearby enemy's glint is met where the watch has seen
// that kind's blows land; an enemy blade at the fighter is parried; and otherwise the tip chops up
// and down through the nearest living enemy, around its blade, walking the fighter toward it. Empty
// when there is no fight (no living enemy and no missile to meet) or the tip is already where it
// should be.
[[nodiscard]] std::optional<Swing> ChooseSwing(const ScreenView& view, std::int64_t frame,
                                               BlowWatch* watch);

// An arrow or bomb is coming that the tip must set out to meet now: a fight even with no enemy
// in view, as an archer off the edge of the picture still shoots.
[[nodiscard]] bool MissileToMeet(const ScreenView& view);

// The side of the fighter (+1 right, -1 left) the nearest missile in view comes from, if any.
[[nodiscard]] std::optional<float> ShooterSide(const ScreenView& view);

// Where the finger drags while no enemy is in view: the fighter walks one way, then the other,
// as a player looks for the enemy the camera does not show; toward `shooterSide` when missiles
// have come from there.
[[nodiscard]] glm::vec2 SearchDirection(std::int64_t frame,
                                        std::optional<float> shooterSide = std::nullopt);

}  // namespace bot
