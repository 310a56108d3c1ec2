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

// The fight as a player reads it: an arrow or bomb close to the fighter is met with the tip;
// with a watch, a blow announced by a nearby enemy's glint is met where the watch has seen
// that kind's blows land; an enemy blade at the fighter is parried; and otherwise the tip chops up
// and down through the nearest living enemy, around its blade, walking the fighter toward it. Empty
// when there is no fight in view or the tip is already where it should be.
[[nodiscard]] std::optional<Swing> ChooseSwing(const ScreenView& view, std::int64_t frame,
                                               BlowWatch* watch);

// Where the finger drags while no enemy is in view: the fighter walks one way, then the other,
// as a player looks for the enemy the camera does not show.
[[nodiscard]] glm::vec2 SearchDirection(std::int64_t frame);

}  // namespace bot
