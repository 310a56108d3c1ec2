/*
 * Fills a scene with box colliders, a fighter and loose bodies, plus the objects the game's own
 * code expects around a fighter. The work has two stages: the build functions create objects and
 * list them in a SandboxDresser, whose Start later dresses the fighters and lets the bodies fall.
 * BuildFighterSurroundings comes before the Add functions because it makes the dresser they write
 * to. What is listed after Start has run is not dressed or released.
 */
#include "physics_sandbox.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/body_parts.h"
#include "combat/player_movement.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll_controller.h"
#include "save/save_mgr.h"

namespace app {
namespace {

constexpr int kDroppedBodies = 3;
constexpr int kSandboxPlayerHealth = 100;

void AddBox(engine::Scene& scene, const char* name, glm::vec3 center, glm::vec3 size) {
  engine::GameObject& box = scene.CreateObject(name);
  box.transform().SetPosition(center);
  box.AddComponent<engine::BoxCollider>().size = size;
}

}  // namespace

void SandboxDresser::Start() {
  for (const engine::Ref<game::PlayerController>& fighter : fighters) {
    if (!fighter) continue;
    fighter->SetupPlayer();
    fighter->SetEnabled(false);  // no finger steers it here
    if (fighter->PlayerMovement) fighter->PlayerMovement->SetEnabled(false);
  }
  for (const engine::Ref<game::SkinData>& body : loose) {
    if (engine::RagdollController* ragdoll = body ? game::BodyRagdoll(*body) : nullptr) {
      // Passing false is what lets the body fall; it does not hold it still.
      ragdoll->ToggleRagdoll(false);
    }
  }
}

SandboxDresser& BuildFighterSurroundings(engine::Scene& scene, const game::GameContent& content,
                                         const game::TemplateLibrary& templates) {
  auto& db = scene.CreateObject("DbMgr").AddComponent<game::DbMgr>();
  // DbMgr keeps plain pointers, so the content and the templates must outlive its use of them.
  db.Content = &content;
  db.Templates = &templates;
  auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  manager.SetEnabled(false);  // no level runs here
  manager.PlayerMaxHealth = kSandboxPlayerHealth;
  // Without a launch no record is loaded; the fighter wears a new one's choices, in memory only.
  if (!game::SaveMgr::SaveData) game::SaveMgr::SaveData = game::SaveData{};
  return scene.CreateObject("SandboxDresser").AddComponent<SandboxDresser>();
}

game::PlayerController& AddSandboxFighter(engine::Scene& scene, SandboxDresser& dresser,
                                          const game::GameContent& content,
                                          const game::TemplateLibrary& templates, glm::vec3 at) {
  game::PlayerController& fighter = game::BuildFighter(scene, templates, content.PlayerSkin);
  fighter.transform().SetPosition(at);
  // Without this entry the fighter would stand in the scene but not be set up at Start.
  dresser.fighters.emplace_back(fighter);
  return fighter;
}

game::SkinData& AddSandboxBody(engine::Scene& scene, SandboxDresser& dresser,
                               const game::SkinData& skin, glm::vec3 at, float scale, bool loose) {
  // The place and scale go on a holder object, so the copied body keeps its own local transform.
  // To move or turn the body as a whole, use its parent.
  engine::GameObject& holder = scene.CreateObject("Body");
  holder.transform().SetPosition(at);
  holder.transform().SetLocalScale(glm::vec3(scale));
  game::SkinData& body = engine::Instantiate(skin, &holder.transform());
  if (loose) dresser.loose.emplace_back(body);
  return body;
}

PhysicsSandbox BuildPhysicsSandbox(engine::Scene& scene, const game::GameContent& content,
                                   const game::TemplateLibrary& templates) {
  // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the fighter stands.
  // The walls are centred at 2 and 4 high, so they rise from that level.
  AddBox(scene, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  AddBox(scene, "WallLeft", {-6, 2, 0}, {1, 4, 20});
  AddBox(scene, "WallRight", {6, 2, 0}, {1, 4, 20});
  SandboxDresser& dresser = BuildFighterSurroundings(scene, content, templates);

  PhysicsSandbox sandbox;
  game::PlayerController& fighter =
      AddSandboxFighter(scene, dresser, content, templates, {2.2f, 0, 0});
  sandbox.fighter = fighter;
  // A plain pointer into the fighter, good only while the fighter exists; the Ref beside it can be
  // tested for that.
  sandbox.pointerTarget = fighter.Follower.get();
  // With fewer than three skins, fewer bodies are dropped. They start at (-3, 3), (-1.5, 4.5) and
  // (0, 6), stepped sideways and upwards so that they do not start in one place.
  for (int i = 0; i < kDroppedBodies && i < static_cast<int>(templates.Skins.size()); ++i) {
    game::SkinData& body = AddSandboxBody(
        scene, dresser, *templates.Skins[static_cast<std::size_t>(i)],
        {-3.0f + 1.5f * i, 3.0f + 1.5f * i, 0}, fighter.transform().localScale().x, true);
    // Turns the holder by -0.4, 0 and 0.4 radians about z, so each body falls at a different
    // angle.
    body.transform().parent()->SetRotation(glm::angleAxis(0.4f * (i - 1), glm::vec3(0, 0, 1)));
    sandbox.dropped.emplace_back(body);
  }
  return sandbox;
}

}  // namespace app
