#include "bot/fight_tactics.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bot {
namespace {

constexpr float kMissileReach = 220;  // pixels from the fighter at which a missile is met
// A parry costs the time a blow would take and throws the fighter back into the enemy's next
// swing: only a blade about to land is met (twice this reach, the bot wins no chapter).
constexpr float kGuardReach = 60;  // pixels from the fighter at which an enemy blade is met
// A strike keeps this many pixels between its path and an enemy blade: twice it, the bot kills
// a fifth fewer enemies in chapter 1 and takes a fifth more damage for each.
constexpr float kBladeClearance = 30;
constexpr float kChopHeight = 70;  // pixels above and below the enemy's middle
constexpr std::int64_t kChopFrames = 12;
constexpr float kCloseEnough = 6;  // pixels: the tip is on target
constexpr std::int64_t kSearchLegFrames = 180;

template <class Thing, class Where>
const Thing* Nearest(const std::vector<Thing>& things, glm::vec2 to, float within, Where where) {
  const Thing* nearest = nullptr;
  float best = within;
  for (const Thing& thing : things) {
    const std::optional<glm::vec2> at = where(thing);
    if (!at) continue;
    const float distance = glm::distance(*at, to);
    if (distance < best) {
      best = distance;
      nearest = &thing;
    }
  }
  return nearest;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to, glm::vec2& closest) {
  const glm::vec2 along = to - from;
  const float length2 = glm::dot(along, along);
  const float t = length2 > 0 ? glm::clamp(glm::dot(point - from, along) / length2, 0.0f, 1.0f) : 0;
  closest = from + t * along;
  return glm::distance(point, closest);
}

// A straight chop into an enemy's blade is a parry, not a blow: the tip goes around the blade,
// on the side of its path the blade is not, and comes at the body from there.
glm::vec2 AroundBlade(glm::vec2 tip, glm::vec2 target, const std::optional<glm::vec2>& blade) {
  if (!blade) return target;
  glm::vec2 closest;
  if (DistanceToSegment(*blade, tip, target, closest) >= kBladeClearance) return target;
  glm::vec2 away = closest - *blade;
  if (glm::length(away) < 1) {
    const glm::vec2 along = target - tip;
    away = glm::vec2(-along.y, along.x);
  }
  if (glm::length(away) < 1) return target;
  return *blade + 2 * kBladeClearance * glm::normalize(away);
}

std::optional<Swing> Target(const ScreenView& view, std::int64_t frame, BlowWatch* watch) {
  const glm::vec2 tip = *view.fighterTip;
  const glm::vec2 fighter = view.fighter.value_or(tip);
  constexpr float kAnywhere = 1e9f;
  if (const SeenThing* missile =
          Nearest(view.missiles, fighter, kMissileReach,
                  [](const SeenThing& m) { return std::optional<glm::vec2>(m.screen); })) {
    return Swing{Aim::Deflect, missile->screen, {}};
  }
  if (const std::optional<glm::vec2> guard = watch ? watch->Guard(view, frame) : std::nullopt) {
    return Swing{Aim::Parry, *guard, {}};
  }
  const auto standingTip = [](const SeenEnemy& e) {
    return e.standing ? e.tip : std::optional<glm::vec2>();
  };
  // Only a blade coming at the fighter is met; one held out in front of its owner is gone around.
  if (const SeenEnemy* blade = Nearest(view.enemies, fighter, kGuardReach, standingTip)) {
    return Swing{Aim::Parry, *blade->tip, {}};
  }
  const SeenEnemy* foe = Nearest(view.enemies, fighter, kAnywhere, [](const SeenEnemy& e) {
    return e.standing ? std::optional<glm::vec2>(e.body.screen) : std::nullopt;
  });
  if (!foe) return std::nullopt;
  const float chop = (frame / kChopFrames) % 2 == 0 ? kChopHeight : -kChopHeight;
  const glm::vec2 target = foe->body.screen + glm::vec2(0, chop);
  return Swing{Aim::Strike, AroundBlade(tip, target, foe->tip), {}};
}

}  // namespace

glm::vec2 SearchDirection(std::int64_t frame) {
  const float side = (frame / kSearchLegFrames) % 2 == 0 ? 1.0f : -1.0f;
  const float bob = (frame / kChopFrames) % 2 == 0 ? 0.3f : -0.3f;
  return glm::normalize(glm::vec2(side, bob));
}

std::optional<Swing> ChooseSwing(const ScreenView& view, std::int64_t frame, BlowWatch* watch) {
  if (!view.Fighting()) return std::nullopt;
  std::optional<Swing> swing = Target(view, frame, watch);
  if (!swing) return std::nullopt;
  const glm::vec2 offset = swing->target - *view.fighterTip;
  if (glm::length(offset) < kCloseEnough) return std::nullopt;
  swing->direction = glm::normalize(offset);
  return swing;
}

}  // namespace bot
