#include "bot/missile_watch.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace bot {
namespace {

// Pixels a missile may move between two frames and still be taken for the same one.
constexpr float kSameMissileReach = 80;
// Pixels a missile must close in a frame to count as coming: a resting one jitters.
constexpr float kClosingAtLeast = 0.5f;

std::optional<glm::vec2> NearestWithin(const std::vector<glm::vec2>& points, glm::vec2 to,
                                       float within) {
  std::optional<glm::vec2> nearest;
  float best = within;
  for (glm::vec2 point : points) {
    const float distance = glm::distance(point, to);
    if (distance < best) {
      best = distance;
      nearest = point;
    }
  }
  return nearest;
}

}  // namespace

void MissileWatch::KeepIncoming(std::vector<SeenThing>& missiles,
                                std::optional<glm::vec2> fighter) {
  std::vector<glm::vec2> seen;
  seen.reserve(missiles.size());
  for (const SeenThing& missile : missiles) seen.push_back(missile.screen);
  if (fighter) {
    std::erase_if(missiles, [&](const SeenThing& missile) {
      const std::optional<glm::vec2> was =
          NearestWithin(before_, missile.screen, kSameMissileReach);
      if (!was) return false;
      return glm::distance(missile.screen, *fighter) >
             glm::distance(*was, *fighter) - kClosingAtLeast;
    });
  }
  before_ = std::move(seen);
}

}  // namespace bot
