#include "bot/blow_watch.h"

#include <glm/geometric.hpp>

namespace bot {
namespace {

// An enemy whose blade glints this close to the fighter (pixels) is one to watch.
constexpr float kBlowReach = 260;
// Pixels between where the watched enemy's body was and where it is now, at most, to be it.
constexpr float kSameEnemy = 80;
// A swing whose tip came no nearer the fighter's middle than this (pixels) did not land: the
// blade is not held out for the next one. Each guard costs a strike: at 90 the bot parries half
// as often again but takes a third more blows.
constexpr float kLandsWithin = 70;

}  // namespace

const SeenEnemy* BlowWatch::Follow(const ScreenView& view, glm::vec2 fighter) {
  const SeenEnemy* found = nullptr;
  float best = kSameEnemy;
  for (const SeenEnemy& enemy : view.enemies) {
    if (!enemy.standing || !enemy.tip || enemy.body.name != enemy_) continue;
    if (const float distance = glm::distance(enemy.body.screen, body_); distance < best) {
      best = distance;
      found = &enemy;
    }
  }
  if (found) return found;
  best = kBlowReach;
  for (const SeenEnemy& enemy : view.enemies) {
    if (!enemy.standing || !enemy.tip || !enemy.glinting) continue;
    if (const float distance = glm::distance(*enemy.tip, fighter); distance < best) {
      best = distance;
      found = &enemy;
    }
  }
  if (found) {
    // Another enemy swings differently: what was learnt of the last one does not hold.
    *this = BlowWatch();
    enemy_ = found->body.name;
  }
  return found;
}

void BlowWatch::Note(const SeenEnemy& enemy, glm::vec2 fighter, std::int64_t frame) {
  body_ = enemy.body.screen;
  if (enemy.glinting && !glinting_) {
    // A new swing is announced: the one before it is whole, if its start was seen.
    if (glintAt_ >= 0) landed_ = current_;
    current_ = Swing();
    glintAt_ = frame;
  }
  glinting_ = enemy.glinting;
  if (glintAt_ < 0) return;
  if (const float distance = glm::distance(*enemy.tip, fighter);
      distance < current_.closestDistance) {
    current_ = {*enemy.tip - enemy.body.screen, distance, frame - glintAt_};
  }
}

std::optional<glm::vec2> BlowWatch::Guard(const ScreenView& view, std::int64_t frame) {
  if (!view.fighter) return std::nullopt;
  const SeenEnemy* enemy = Follow(view, *view.fighter);
  if (!enemy) return std::nullopt;
  Note(*enemy, *view.fighter, frame);
  if (!landed_ || landed_->closestDistance > kLandsWithin) return std::nullopt;
  // Held no longer than the swing takes to land: a parried swing stops only for a moment, and
  // a blade held out longer gives up the strike that would follow.
  if (frame - glintAt_ > landed_->closestAfter) return std::nullopt;
  return enemy->body.screen + landed_->closestOffset;
}

}  // namespace bot
