#pragma once
// A physics playground for the sandbox scene and the physics benchmark: the game's own bodies
// on a floor between two walls, and the game's own fighter, whose weapon reaches by inverse
// kinematics for a target the caller moves. Visuals beyond the bodies' own are the caller's.

#include <vector>

#include <glm/vec3.hpp>

#include "combat/player_controller.h"
#include "data/content/game_content.h"
#include "data/templates/template_components.h"
#include "data/templates/template_library.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"

namespace app {

// Dresses the fighters and lets the loose bodies fall once the scene is awake, as the level
// flow dresses the game's fighter when the level starts. The fighters then steer nothing by
// themselves: the caller moves each one's hand target, its `Follower`.
class SandboxDresser : public engine::Component {
 public:
  std::vector<engine::Ref<game::PlayerController>> fighters;
  std::vector<engine::Ref<game::SkinData>> loose;

  void Start() override;
};

// What the game's fighter needs around it outside the game scene: the content's tables and
// templates (DbMgr), a level manager that runs no level, a record to dress from (a new one,
// in memory, when none is loaded) and the dresser.
SandboxDresser& BuildFighterSurroundings(engine::Scene& scene, const game::GameContent& content,
                                         const game::TemplateLibrary& templates);

// The game's fighter, built by the game's own builder, standing at `at`, dressed at Start.
game::PlayerController& AddSandboxFighter(engine::Scene& scene, SandboxDresser& dresser,
                                          const game::GameContent& content,
                                          const game::TemplateLibrary& templates, glm::vec3 at);

// One of the game's bodies at `at`, its root scaled by `scale` (a fighter's root scale stands it
// as tall as a fighter). `loose`: it falls as a ragdoll from Start; otherwise it stands as
// animation holds it, moved with its root.
game::SkinData& AddSandboxBody(engine::Scene& scene, SandboxDresser& dresser,
                               const game::SkinData& skin, glm::vec3 at, float scale, bool loose);

struct PhysicsSandbox {
  engine::Transform* pointerTarget = nullptr;  // move it and the fighter's weapon tip follows
  std::vector<engine::Ref<game::SkinData>> dropped;
  engine::Ref<game::PlayerController> fighter;
};

// A floor with two walls, three of the game's bodies dropped loose from a height and the
// game's fighter standing to their right.
PhysicsSandbox BuildPhysicsSandbox(engine::Scene& scene, const game::GameContent& content,
                                   const game::TemplateLibrary& templates);

}  // namespace app
