#include "bot/missile_watch.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vec3.hpp>

namespace bot {
namespace {

// Pixels a missile may move between two frames and still be taken for the same one.
constexpr float kSameMissileReach = 80;
// Pixels a missile must close in a frame to count as coming: a resting one jitters.
constexpr float kClosingAtLeast = 0.5f;
// Pixels between an arrow's middle and the tip at which the blade touches it: the shaft is long.
constexpr float kArrowTouch = 50;
// Pixels a missile that was flying moves at most on a frame a blow holds the world still.
constexpr float kHeldStill = 0.3f;
// Pixels per frame above which a missile on such a frame is taken as held, not landed.
constexpr float kStillFlying = 1;

bool Touched(const SeenMissile& missile, std::optional<glm::vec2> tip) {
  return tip && !missile.falls() && glm::distance(missile.screen, *tip) <= kArrowTouch;
}

// Least squares through the path, the newest place at frame 0 and the older ones before it:
// the coefficients of 1, t and t squared (the last left at 0 for a line).
glm::vec3 FitAxis(const std::deque<glm::vec2>& path, int axis, bool parabola) {
  const auto frames = static_cast<float>(path.size());
  glm::mat3 sums(0);
  glm::vec3 moments(0);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float t = static_cast<float>(i) - (frames - 1);
    const glm::vec3 powers(1, t, parabola ? t * t : 0);
    sums += glm::outerProduct(powers, powers);
    moments += powers * path[i][axis];
  }
  if (!parabola) sums[2][2] = 1;  // leaves the square term at nought
  return glm::inverse(sums) * moments;
}

}  // namespace

void ReadMotion(const std::deque<glm::vec2>& path, bool falls, SeenMissile& missile) {
  missile.velocity = glm::vec2(0);
  missile.acceleration = glm::vec2(0);
  if (path.size() < 2) return;
  // Three places fit any parabola exactly: a bomb's curve is read from four or more.
  const bool parabola = falls && path.size() >= 4;
  const glm::vec3 x = FitAxis(path, 0, parabola);
  const glm::vec3 y = FitAxis(path, 1, parabola);
  missile.velocity = {x[1], y[1]};
  missile.acceleration = {2 * x[2], 2 * y[2]};
}

const MissileWatch::Track* MissileWatch::Follow(glm::vec2 screen) const {
  const Track* nearest = nullptr;
  float best = kSameMissileReach;
  for (const Track& track : before_) {
    const float distance = glm::distance(track.screen, screen);
    if (distance < best) {
      best = distance;
      nearest = &track;
    }
  }
  return nearest;
}

void MissileWatch::KeepIncoming(std::vector<SeenMissile>& missiles,
                                std::optional<glm::vec2> fighter, std::optional<glm::vec2> tip) {
  const glm::vec2 origin = fighter.value_or(glm::vec2(0));
  std::vector<Track> tracks;
  tracks.reserve(missiles.size());
  std::vector<SeenMissile> coming;
  for (SeenMissile& missile : missiles) {
    Track track{missile.screen, {}, Touched(missile, tip)};
    bool closing = true;
    if (const Track* was = Follow(missile.screen)) {
      track.path = was->path;
      track.met = track.met || was->met;
      SeenMissile before = missile;
      ReadMotion(track.path, missile.falls(), before);
      const bool held = glm::distance(missile.screen, was->screen) < kHeldStill &&
                        glm::length(before.velocity) > kStillFlying;
      if (fighter) {
        // On a held frame the missile is judged by how it was moving before.
        closing = held ? glm::dot(was->screen - *fighter, before.velocity) < 0
                       : glm::distance(missile.screen, *fighter) <=
                             glm::distance(was->screen, *fighter) - kClosingAtLeast;
      }
      if (held) track.path.pop_back();
    }
    track.path.push_back(missile.screen - origin);
    if (track.path.size() > kPathFrames) track.path.pop_front();
    ReadMotion(track.path, missile.falls(), missile);
    if (closing && !track.met) coming.push_back(std::move(missile));
    tracks.push_back(std::move(track));
  }
  before_ = std::move(tracks);
  missiles = std::move(coming);
}

}  // namespace bot
