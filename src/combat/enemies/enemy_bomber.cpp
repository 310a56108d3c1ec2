#include "combat/enemies/enemy_bomber.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "combat/enemies/bomb_controller.h"
#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "core/object_pooler.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace game {
namespace {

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

glm::vec3 EnemyBomber::LobImpulse(glm::vec3 from, glm::vec3 target, float mass, float gravity) {
  const float upward = kThrowImpulse / mass;
  // Rising at `upward`, the bomb is back down at the target's height after the later root of
  // from.y + upward t - gravity t^2 / 2 = target.y.
  const float drop = from.y - target.y;
  const float discriminant = std::max(upward * upward + 2 * gravity * drop, 0.0f);
  const float flight = (upward + std::sqrt(discriminant)) / gravity;
  const glm::vec2 across(target.x - from.x, target.z - from.z);
  const glm::vec2 sideways = mass * across / flight;
  return {sideways.x, kThrowImpulse, sideways.y};
}

void EnemyBomber::WindUp() {
  if (HeldBomb) HeldBomb->SetActive(true);
}

void EnemyBomber::Release() {
  if (HeldBomb) HeldBomb->SetActive(false);
  if (!ProjectileTemplate || !ProjectileSpawnTransform) return;
  glm::vec3 at = ProjectileSpawnTransform->position();
  if (_spawn == SpawnArea::Left) at.z = kLeftThrowDepth;
  engine::GameObject& bomb =
      ObjectPooler::Instance().TakeSpare(*ProjectileTemplate, at, glm::quat(1, 0, 0, 0));
  SoundMgr::Instance().PlayOneShot(SoundType::Throw);
  auto* controller = bomb.GetComponent<BombController>();
  if (!controller) return;
  controller->Setup(Damage);
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  if (controller->Rb && player) {
    const glm::vec3 target = player->transform().position() + glm::vec3(0, kTargetHeight, 0);
    // The bomb's own small extra pull is a ten-thousandth of gravity: left out of the aim.
    const float gravity = -engine::PhysicsWorld::kDefaultGravity.y;
    controller->Rb->AddForce(LobImpulse(at, target, controller->Rb->mass, gravity),
                             engine::ForceMode::Impulse);
  }
  if (AimDir != glm::vec3(0)) bomb.transform().LookAlong(AimDir);
}

}  // namespace game
