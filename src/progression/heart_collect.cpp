/*
 * Resets a heart at each drop, waits a short moment, then pulls it towards a point above the
 * fighter and pays out the heal, the sound and the mission progress on arrival. Setup must run for
 * each reuse, since the object is only switched off when taken and keeps its old state.
 */
#include "progression/heart_collect.h"

#include <glm/geometric.hpp>

#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "progression/mission_controller.h"

namespace game {

void HeartCollect::Awake() {
  GameManager& manager = GameManager::Instance();
  if (manager.PlayerController) Target = &manager.PlayerController->transform();
  transitionStart_ = manager.OnTransitionStart.Subscribe([this] { OnTransitionStart(); });
}

void HeartCollect::Setup() {
  Enabled = false;
  Collect = false;
  Pull.Speed = PickUpPull::kStartSpeed;
  const PlayerController* fighter = GameManager::Instance().PlayerController.get();
  Heal = (fighter ? fighter->HeartHeal : 0) + kBaseHeal;
  // A wait left over from the previous drop would otherwise enable the reused heart too early.
  StopAllRoutines();
  StartRoutine(EnableCollect());
}

engine::Routine HeartCollect::EnableCollect() {
  Enabled = false;
  co_await engine::WaitSeconds(kEnableSeconds);
  Enabled = true;
}

void HeartCollect::Update() {
  GameManager& manager = GameManager::Instance();
  const bool won = manager.LevelWon;
  // A won level skips the half-second wait; Collect does not, it only widens the radius.
  if ((!Enabled && !won) || !Target) return;
  const float radius = won || Collect ? kAnywhereRadius : kNearRadius;
  const glm::vec3 aim = PickUpAim(Target->position());
  const float distance = glm::distance(transform().position(), aim);
  if (distance > radius) return;
  const float dt = engine::Engine::Current().time().deltaTime();
  transform().SetPosition(Pull.Step(transform().position(), aim, dt));
  // The distance is the one measured before this frame's step, so a heart that lands on the aim is
  // taken on the next frame.
  if (distance > kPickUpDistance) return;
  if (manager.PlayerController) manager.PlayerController->Heal(Heal);
  SoundMgr::Instance().PlayOneShot(SoundType::Heart);
  gameObject().SetActive(false);
  MissionController::Instance().AddProgress(MissionType::COLLECTHEART, 1);
}

}  // namespace game
