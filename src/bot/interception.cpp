#include "bot/interception.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace bot {
namespace {

constexpr int kLookAheadFrames = 90;
constexpr float kMoving = 0.05f;  // pixels per frame: slower, the missile's motion is not read

// Where a missile's middle strikes the fighter. An arrow hurts on touching the shell, which
// stands from the feet to a little over the head, and its point runs well ahead of its middle.
constexpr BesideFighter kArrowStrikes{90, 60, 250};
// A bomb falls through the shell and bursts on the body, whose top is about the shell's middle.
constexpr BesideFighter kBombStrikes{40, 0, 250};

bool Strikes(const SeenMissile& missile, glm::vec2 offset) {
  return (missile.falls() ? kBombStrikes : kArrowStrikes).Holds(offset);
}

}  // namespace

bool BesideFighter::Holds(glm::vec2 offset) const {
  return std::abs(offset.x) <= sideways && offset.y <= above && offset.y >= -below;
}

std::optional<Meeting> MeetMissile(const SeenMissile& missile, glm::vec2 fighter, glm::vec2 tip,
                                   const TipReach& reach) {
  if (glm::length(missile.velocity) < kMoving) return std::nullopt;
  std::optional<Meeting> nearest;
  float nearestDistance = 0;
  for (int frames = 0; frames <= kLookAheadFrames; ++frames) {
    const auto t = static_cast<float>(frames);
    const glm::vec2 at =
        missile.screen + missile.velocity * t + 0.5f * missile.acceleration * t * t;
    const glm::vec2 offset = at - fighter;
    const float distance = glm::distance(at, tip);
    const bool reachable = reach.box.Holds(offset);
    if (reachable && distance <= reach.speed * t + reach.contact &&
        (!nearest || distance < nearestDistance)) {
      nearest = Meeting{at, frames, true};
      nearestDistance = distance;
    }
    if (Strikes(missile, offset)) {
      return nearest ? nearest : Meeting{at, frames, false};
    }
  }
  return std::nullopt;
}

}  // namespace bot
