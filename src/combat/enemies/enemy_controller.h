#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/enums.h"
#include "data/template_params.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class UIHealthbar;

// What every enemy kind shares: the set-up sequence, health scaled by the chapter reached,
// taking damage with its flash, death with its knock-back and its report to the level flow,
// and joining the camera's group when it comes near the fighter.
//
// Set-up order: on creation SetupPlayer() then SetupAttacks(); the level flow then calls
// HandleSpawn(); when first active SetupHealthbar(); every frame UpdateEnemy().
class EnemyController : public engine::Component {
 public:
  static constexpr float kSpawnDepth = -2.942f;  // the enemies' lane
  static constexpr float kCameraJoinDistance = 7.5f;
  // Falling this far below where it was placed takes a body out of play.
  static constexpr float kFallOutDepth = 10;

  int Damage = 0;
  int MaxHealth = 0;  // authored base; scaled by the chapter reached when first active
  int GoldDrop = 0;
  float HeartDropModifier = 0;
  float Scale = 2.6728f;
  glm::vec3 HealthbarOffset{0, 3, 0};
  int CurrentHealth = 0;
  engine::Ref<engine::Transform> Mesh;  // the body is created under it
  // The body's skin, flashed when hit; a body is drawn by many primitives.
  std::vector<engine::Ref<engine::MeshRenderer>> Renderer;
  engine::Ref<engine::Collider> Collider;
  engine::Ref<engine::Rigidbody> Rb;
  bool IsDead = false;
  bool AddedToCamera = false;
  glm::vec3 Dir{0};  // walking direction; only x is used
  engine::Event<> OnDeath;
  engine::Ref<UIHealthbar> Healthbar;
  float DistFromPlayer = 0;
  EnemyKind Kind = EnemyKind::Melee;  // as authored; the trace names it

  [[nodiscard]] float HealthPercent() const;

  // Places the enemy at (pos.x, pos.y) in the enemies' lane.
  virtual void HandleSpawn(glm::vec3 pos, SpawnArea area);
  virtual void SetupAttacks() {}
  virtual void TakeDamage(int amount);
  // Adds the enemy to the camera's group (once).
  void AddToCamera();
  // The name the sections call this enemy's template by.
  [[nodiscard]] const std::string& TemplateName() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  virtual void SetupPlayer();
  virtual void CustomizePlayer() {}
  virtual void Death();
  virtual void UpdateEnemy();
  void SetupHealthbar();
  // Where the enemy's body is: what must stay in the play space.
  [[nodiscard]] virtual glm::vec3 BodyPosition() const;

 private:
  // An enemy that leaves the play space dies, so its section can still be cleared; a dead body
  // that leaves it is put away instead of falling for ever.
  void HandleFallOut();

  float placedHeight_ = 0;
};

}  // namespace game
