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
// A tip that moves less than this (pixels) beside its body for this many frames has stopped.
constexpr float kStill = 1;
constexpr int kStoppedFrames = 3;
// Frames a parried swing stands still before it comes on again, and a little over: the fighter
// steps back out of its way meanwhile.
constexpr std::int64_t kStepBackFrames = 24;
constexpr float kStepBack = 150;  // pixels the finger is sent behind the fighter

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
    enemy_ = found->body.name;
    kind_.clear();
    glinting_ = false;
    glintAt_ = -1;
  }
  return found;
}

void BlowWatch::Note(const SeenEnemy& enemy, glm::vec2 fighter, std::int64_t frame) {
  body_ = enemy.body.screen;
  if (enemy.glinting && !glinting_) {
    // A new swing is announced: the one before it was seen whole, if it was seen throughout.
    if (glintAt_ >= 0 && seenWhole_) landed_[kind_] = current_;
    current_ = Swing();
    seenWhole_ = true;
    stoppedAt_ = -1;
    glintAt_ = frame;
    kind_ = enemy.body.name + (enemy.body.screen.x < fighter.x ? "<" : ">");
  }
  glinting_ = enemy.glinting;
  const glm::vec2 offset = *enemy.tip - enemy.body.screen;
  stillFrames_ = glm::distance(offset, lastOffset_) < kStill ? stillFrames_ + 1 : 0;
  lastOffset_ = offset;
  if (glintAt_ < 0) return;
  if (stillFrames_ == kStoppedFrames && stoppedAt_ < 0) stoppedAt_ = frame;
  if (const float distance = glm::distance(*enemy.tip, fighter);
      distance < current_.closestDistance) {
    current_ = {offset, distance, frame - glintAt_};
  }
}

std::optional<glm::vec2> BlowWatch::Guard(const ScreenView& view, std::int64_t frame) {
  if (!view.fighter) return std::nullopt;
  const SeenEnemy* enemy = Follow(view, *view.fighter);
  if (!enemy) {
    seenWhole_ = false;  // where its swing went meanwhile is unknown
    return std::nullopt;
  }
  Note(*enemy, *view.fighter, frame);
  const auto landed = landed_.find(kind_);
  if (glintAt_ < 0 || landed == landed_.end()) return std::nullopt;
  const Swing& swing = landed->second;
  if (swing.closestDistance > kLandsWithin) return std::nullopt;
  if (stoppedAt_ >= 0 && frame - stoppedAt_ <= kStepBackFrames) {
    const float away = enemy->body.screen.x < view.fighter->x ? 1.0f : -1.0f;
    return *view.fighter + glm::vec2(away * kStepBack, 0);
  }
  // Held no longer than the swing takes to land: a parried swing stops only for a moment, and
  // a blade held out longer gives up the strike that would follow.
  if (frame - glintAt_ > swing.closestAfter) return std::nullopt;
  return enemy->body.screen + swing.closestOffset;
}

}  // namespace bot
