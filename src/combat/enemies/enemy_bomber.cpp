#include "combat/enemies/enemy_bomber.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "combat/enemies/bomb_controller.h"
#include "combat/player_controller.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace game {
namespace {

constexpr float kGravity = 9.81f;  // the physics world's
constexpr float kLightestBomb = 6;
constexpr float kHeaviestBomb = 60;
// Where a bomb should come down on the fighter: on top of its body, where a steep lob meets it.
constexpr float kTargetHeight = 1.6f;

}  // namespace

void EnemyBomber::HandleSpawn(glm::vec3 pos, SpawnArea area) {
  _spawn = area;
  EnemyShooter::HandleSpawn(pos, area);
}

void EnemyBomber::CustomizePlayer() {
  EnemyShooter::CustomizePlayer();
  if (HeldBombTemplate && CurrentSkin && CurrentSkin->WeaponSlot) {
    HeldBomb = &engine::Instantiate(*HeldBombTemplate, CurrentSkin->WeaponSlot.get());
  }
}

float EnemyBomber::LobMass(glm::vec3 from, glm::vec3 target, glm::vec3 impulse) {
  const float distance = glm::length(glm::vec2(target.x - from.x, target.z - from.z));
  const float sideways = glm::length(glm::vec2(impulse.x, impulse.z));
  if (distance < 0.01f || sideways < 0.01f) return kHeaviestBomb;
  // The flight takes t = distance * m / sideways, and over it the bomb rises by
  // impulse.y * distance / sideways - g t^2 / 2, whatever its mass: solve that for m.
  const float rise = impulse.y * distance / sideways - (target.y - from.y);
  if (rise <= 0) return kLightestBomb;
  const float mass = std::sqrt(2 * rise * sideways * sideways / (kGravity * distance * distance));
  return std::clamp(mass, kLightestBomb, kHeaviestBomb);
}

void EnemyBomber::WindUp() {
  if (HeldBomb) HeldBomb->SetActive(true);
}

void EnemyBomber::Release() {
  if (HeldBomb) HeldBomb->SetActive(false);
  if (!ProjectileTemplate || !ProjectileSpawnTransform) return;
  glm::vec3 at = ProjectileSpawnTransform->position();
  if (_spawn == SpawnArea::Left) at.z = kLeftThrowDepth;
  engine::GameObject& bomb = engine::Instantiate(*ProjectileTemplate, at, glm::quat(1, 0, 0, 0));
  auto* controller = bomb.GetComponent<BombController>();
  if (!controller) return;
  controller->Setup(Damage);
  const glm::vec3 impulse(kThrowSideways * kThrowImpulse * AimDir.x, kThrowImpulse,
                          kThrowSideways * kThrowImpulse * AimDir.z);
  if (controller->Rb) {
    const PlayerController* player = GameManager::Instance().PlayerController.get();
    if (player) {
      const glm::vec3 target = player->transform().position() + glm::vec3(0, kTargetHeight, 0);
      controller->Rb->SetMass(LobMass(at, target, impulse));
    }
    controller->Rb->AddForce(impulse, engine::ForceMode::Impulse);
  }
  if (AimDir != glm::vec3(0)) bomb.transform().LookAlong(AimDir);
}

}  // namespace game
