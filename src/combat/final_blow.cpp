/*
 * Times the slow-motion beat of a deciding kill: Play slows the game and notes the real time,
 * Update turns the share of the beat gone by into a camera punch, and Stop takes the punch away.
 * Stop runs when the beat is over or the body no longer exists.
 */
#include "combat/final_blow.h"

#include <algorithm>
#include <cmath>

#include "combat/time_warp.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kBeatSeconds = FinalBlow::kSlowSeconds + FinalBlow::kEaseSeconds;

CameraController* GameCamera() {
  return GameManager::Exists() ? GameManager::Instance().CameraController.get() : nullptr;
}

// 0 to 1 and back: a smooth rise over the first `rise` of the beat, a smooth fall after it.
float PunchCurve(float share, float rise) {
  // With a rise of 0.3, shares of 0.15 and 0.65 both give t = 0.5, one on the way in, one on the
  // way out. The smoothstep below flattens both ends, so the camera starts and stops without a
  // jerk.
  const float t = share < rise ? share / rise : 1 - (share - rise) / (1 - rise);
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  return clamped * clamped * (3 - 2 * clamped);
}

}  // namespace

void FinalBlow::Play(engine::Transform& body) {
  if (SaveMgr::Feel().ReducedMotion) return;
  TimeWarp::Instance().SlowDown(kSlowScale, kSlowSeconds, kEaseSeconds);
  playing_ = true;
  startedAt_ = engine::Engine::Current().time().unscaledTimeSeconds();
  body_ = &body;
}

void FinalBlow::Update() {
  if (!playing_) return;
  const engine::Time& clock = engine::Engine::Current().time();
  const auto share = static_cast<float>((clock.unscaledTimeSeconds() - startedAt_) / kBeatSeconds);
  if (share >= 1 || !body_) {
    Stop();
    return;
  }
  if (CameraController* camera = GameCamera()) {
    camera->PunchIn(PunchCurve(share, kPunchInShare), body_.get());
  }
}

void FinalBlow::Stop() {
  playing_ = false;
  body_ = {};
  if (CameraController* camera = GameCamera()) camera->PunchIn(0, nullptr);
}

}  // namespace game
