#pragma once
// The combat scene with the shipped enemy templates and the player's fighter standing at the
// left, for the enemy tests: spawn an enemy by template name where a test wants it.

#include <string>

#include "combat/combat_fixture.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/enemy_templates.h"
#include "combat/player_controller.h"
#include "platform/physics/rigidbody.h"

namespace test_support {

class EnemyScene : public CombatScene {
 protected:
  void SetUp() override {
    game::BuildEnemyTemplates(ShippedContent(), templates_, engine_.templates());
    Load([this](engine::Scene& scene) { fighter_ = &AddFighter(scene, {0, 0.9f, -2.942f}); });
    fighter_->SetupPlayer();
    fighter_->Rb->SetKinematic(true);
  }

  // An enemy of template `name`, placed by the tests alone (its body kinematic).
  game::EnemyStandard& Spawn(const std::string& name, glm::vec3 at,
                             game::SpawnArea area = game::SpawnArea::Right) {
    engine::GameObject* templ = templates_.FindEnemy(name);
    EXPECT_NE(templ, nullptr) << name;
    auto& enemy = *engine::Instantiate(*templ).GetComponent<game::EnemyStandard>();
    enemy.HandleSpawn(at, area);
    enemy.Rb->SetKinematic(true);
    return enemy;
  }

  game::PlayerController* fighter_ = nullptr;
};

}  // namespace test_support
