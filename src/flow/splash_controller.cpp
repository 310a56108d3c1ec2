/*
 * Starts a background load of the game scene and, once a frame until it is done, turns its
 * progress into a bar fill and a percentage text.
 */
#include "flow/splash_controller.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/engine.h"

namespace game {

float SplashController::ShownFraction(float loadProgress) {
  // Progress tops out at 0.9 before the scene is replaced, so 0.45 shows as half and 0.9 or more
  // as full.
  return std::clamp(loadProgress / kLoadedProgress, 0.0f, 1.0f);
}

std::string SplashController::PercentText(float fraction) {
  std::ostringstream text;
  text.precision(7);
  text << 100.0f * fraction << '%';
  return text.str();
}

void SplashController::Start() {
  ShowProgress(0);
  StartRoutine(LoadGameScene());
}

engine::Routine SplashController::LoadGameScene() {
  const std::shared_ptr<engine::AsyncOperation> load =
      engine::Engine::Current().scenes().LoadAsync(kGameScene);
  while (!load->isDone()) {
    ShowProgress(ShownFraction(load->progress()));
    co_await engine::NextFrame();
  }
}

void SplashController::ShowProgress(float fraction) {
  // Either widget may be unset; the other still updates.
  if (ProgressFill) ProgressFill->fillAmount = fraction;
  if (ProgressText) ProgressText->text = PercentText(fraction);
}

}  // namespace game
