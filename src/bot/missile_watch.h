#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "bot/screen_view.h"

namespace bot {

// Follows the arrows and bombs from frame to frame, as a player's eye does: it tells those
// coming at the fighter from those already met (a deflected arrow tumbling at the fighter's feet
// is no threat, and a player chasing it never reaches the archer), and reads how each moves so
// that the blade can be sent to where it will be rather than where it is.
class MissileWatch {
 public:
  // Frames of a missile's path its motion is read from: enough to see through the uneven steps
  // of a body under physics, few enough to follow a bomb batted back.
  static constexpr std::size_t kPathFrames = 8;

  // Keeps in `missiles` those nearer the fighter than where they were seen a frame ago, and
  // those seen for the first time; fills in how each moves beside the fighter; remembers all of
  // them for the next frame.
  // An arrow that has come within touch of the tip is left out for good: met, it flies on
  // harmless, often still toward the fighter.
  void KeepIncoming(std::vector<SeenMissile>& missiles, std::optional<glm::vec2> fighter,
                    std::optional<glm::vec2> tip = std::nullopt);

 private:
  struct Track {
    glm::vec2 screen{0};
    // Its places beside the fighter, oldest first, on the frames it moved: while a blow holds
    // the world still for a moment, the path waits with it.
    std::deque<glm::vec2> path;
    bool met = false;  // an arrow the blade has touched
  };

  // The track last frame's missile at `screen` continues, if any.
  [[nodiscard]] const Track* Follow(glm::vec2 screen) const;

  std::vector<Track> before_;
};

// How a missile moves, read from its places on consecutive frames (oldest first): velocity and,
// for one falling under gravity, acceleration, in pixels per frame. An arrow flies straight, so
// its path is read as a line; a bomb's as a parabola.
void ReadMotion(const std::deque<glm::vec2>& path, bool falls, SeenMissile& missile);

}  // namespace bot
