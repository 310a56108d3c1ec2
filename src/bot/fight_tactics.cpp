#include "bot/fight_tactics.h"

#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bot/interception.h"

namespace bot {
namespace {

// Pixels from the fighter at which a missile whose motion is not read yet is met where it is.
constexpr float kMissileReach = 220;
// Frames the tip keeps in hand when it sets out to meet a missile: sooner, it gives up blows.
constexpr float kSpareFrames = 15;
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
constexpr float kAnywhere = 1e9f;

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

// Where the tip goes to meet an arrow or bomb, if one needs meeting now: the first to come, on
// its path, once the tip has only a little time in hand to get there.
std::optional<glm::vec2> MissileToMeet(const std::vector<SeenMissile>& missiles, glm::vec2 fighter,
                                       glm::vec2 tip) {
  const TipReach reach;
  std::optional<Meeting> first;
  for (const SeenMissile& missile : missiles) {
    const std::optional<Meeting> meeting = MeetMissile(missile, fighter, tip, reach);
    if (meeting && (!first || meeting->frames < first->frames)) first = meeting;
  }
  if (first) {
    const float spare =
        static_cast<float>(first->frames) - glm::distance(tip, first->at) / reach.speed;
    if (!first->inTime || spare <= kSpareFrames) return first->at;
    return std::nullopt;
  }
  // Just seen, its motion not read yet: met where it is, as the eye first finds it.
  const SeenMissile* unread = Nearest(missiles, fighter, kMissileReach, [](const SeenMissile& m) {
    return m.velocity == glm::vec2(0) ? std::optional<glm::vec2>(m.screen) : std::nullopt;
  });
  return unread ? std::optional<glm::vec2>(unread->screen) : std::nullopt;
}

std::optional<Swing> Target(const ScreenView& view, std::int64_t frame, BlowWatch* watch) {
  const glm::vec2 tip = *view.fighterTip;
  const glm::vec2 fighter = view.fighter.value_or(tip);
  if (const std::optional<glm::vec2> meet = MissileToMeet(view.missiles, fighter, tip)) {
    return Swing{Aim::Deflect, *meet, {}};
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

std::optional<float> ShooterSide(const ScreenView& view) {
  if (!view.fighter) return std::nullopt;
  const SeenMissile* nearest =
      Nearest(view.missiles, *view.fighter, kAnywhere,
              [](const SeenMissile& m) { return std::optional<glm::vec2>(m.screen); });
  if (!nearest) return std::nullopt;
  return nearest->screen.x >= view.fighter->x ? 1.0f : -1.0f;
}

glm::vec2 SearchDirection(std::int64_t frame, std::optional<float> shooterSide) {
  const float side = shooterSide.value_or((frame / kSearchLegFrames) % 2 == 0 ? 1.0f : -1.0f);
  const float bob = (frame / kChopFrames) % 2 == 0 ? 0.3f : -0.3f;
  return glm::normalize(glm::vec2(side, bob));
}

bool MissileToMeet(const ScreenView& view) {
  return view.fighterTip &&
         MissileToMeet(view.missiles, view.fighter.value_or(*view.fighterTip), *view.fighterTip);
}

std::optional<Swing> ChooseSwing(const ScreenView& view, std::int64_t frame, BlowWatch* watch) {
  if (!view.Fighting() && !MissileToMeet(view)) return std::nullopt;
  std::optional<Swing> swing = Target(view, frame, watch);
  if (!swing) return std::nullopt;
  const glm::vec2 offset = swing->target - *view.fighterTip;
  if (glm::length(offset) < kCloseEnough) return std::nullopt;
  swing->direction = glm::normalize(offset);
  return swing;
}

}  // namespace bot
