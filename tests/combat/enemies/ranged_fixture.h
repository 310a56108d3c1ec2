#pragma once
// The enemy scene for the ranged kinds' tests: spawn any kind by template name, hold missions
// that count the ranged events, and put a bare weapon tip where a test wants one.

#include <algorithm>
#include <string>

#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/bomb_controller.h"
#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/enemy_bomber.h"
#include "combat/enemies/enemy_fixture.h"
#include "core/object_pooler.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "progression/mission_controller.h"

namespace test_support {

class RangedEnemyScene : public EnemyScene {
 protected:
  void SetUp() override {
    EnemyScene::SetUp();
    game::MissionController::Instance().MissionData = ShippedContent().Missions;
    // The controller's first frame draws the day's missions; a test's held mission comes after.
    Frames(1);
  }

  // An enemy of template `name` placed as the level flow places it; a ground enemy's body is
  // held still, for the scene has no floor.
  template <class Kind>
  Kind& SpawnKind(const std::string& name, glm::vec3 at,
                  game::SpawnArea area = game::SpawnArea::Right) {
    engine::GameObject* templ = templates_.FindEnemy(name);
    EXPECT_NE(templ, nullptr) << name;
    auto* enemy = engine::Instantiate(*templ).GetComponent<Kind>();
    EXPECT_NE(enemy, nullptr) << name;
    enemy->HandleSpawn(at, area);
    if (enemy->Rb && enemy->Rb->useGravity) enemy->Rb->SetKinematic(true);
    return *enemy;
  }

  // A weapon tip alone: an object named "Tip" with a kinematic body and a sphere, under a root
  // tagged `owner` ("Player" or "Enemy") at `at`.
  engine::GameObject& BareTip(const std::string& owner, glm::vec3 at, float radius = 0.3f) {
    engine::GameObject& root = engine::CreateGameObject(owner + "Blade");
    root.SetTag(owner);
    root.transform().SetPosition(at);
    engine::GameObject& tip = engine::CreateGameObject("Tip", &root.transform());
    auto& body = tip.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.continuous = true;  // as a fighter's tip: it reports touches and pushes nothing
    tip.AddComponent<engine::SphereCollider>().radius = radius;
    return tip;
  }

  // An arrow shot from `from` toward `toward` as an archer shoots it: a spent one again when one
  // is waiting.
  game::ArrowController& ShootArrow(glm::vec3 from, glm::vec3 toward, int damage, float speed) {
    const auto* archer = templates_.FindEnemy("Archer")->GetComponent<game::EnemyArcher>();
    engine::GameObject& arrow = game::ObjectPooler::Instance().TakeSpare(
        *archer->ProjectileTemplate, from, glm::quat(1, 0, 0, 0));
    arrow.transform().LookAlong(toward - from);
    auto& controller = *arrow.GetComponent<game::ArrowController>();
    controller.Setup(damage, speed);
    return controller;
  }

  // A bomb let go at rest at `at` as a bomber throws it, a spent one again when one is waiting.
  game::BombController& ThrowBomb(glm::vec3 at, int damage) {
    const auto* bomber = templates_.FindEnemy("Bomber")->GetComponent<game::EnemyBomber>();
    engine::GameObject& bomb = game::ObjectPooler::Instance().TakeSpare(*bomber->ProjectileTemplate,
                                                                        at, glm::quat(1, 0, 0, 0));
    auto& controller = *bomb.GetComponent<game::BombController>();
    controller.Setup(damage);
    return controller;
  }

  // Holds only the first catalogue mission counting `type`, from 0.
  void HoldMission(game::MissionType type) {
    const auto& catalogue = ShippedContent().Missions;
    for (const game::MissionData& mission : catalogue) {
      if (mission.missionType != type) continue;
      game::SaveMgr::SaveData->PlayerMissionData = {{.Id = mission.missionID}};
      return;
    }
    ADD_FAILURE() << "no mission counts the type";
  }

  // How often the clip named `clip` ("ClashSound") has been played.
  [[nodiscard]] int Played(const std::string& clip) const {
    return static_cast<int>(std::count_if(audio_.played.begin(), audio_.played.end(),
                                          [&](const auto& played) { return played.clip == clip; }));
  }

  [[nodiscard]] int HeldProgress() const {
    return game::SaveMgr::SaveData->PlayerMissionData.at(0).Progress;
  }
};

}  // namespace test_support
