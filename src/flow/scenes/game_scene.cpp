// "GameScene": one chapter or one duel. Every run (next chapter, restart, revive, duel) is a
// fresh build of it.
#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "core/object_pooler.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "flow/game_session.h"
#include "flow/game_state_mgr.h"
#include "flow/level_mgr.h"
#include "flow/scene_loader.h"
#include "flow/scenes/camera_rig.h"
#include "flow/scenes/confetti.h"
#include "flow/scenes/pool_templates.h"
#include "flow/scenes/scenes.h"
#include "platform/render/camera.h"
#include "progression/duel_mgr.h"
#include "progression/mission_controller.h"
#include "ui/interface_builder.h"
#include "ui/ui_panel_game.h"

namespace game {
namespace {

// The finger's trail is drawn on a layer of its own (see BuildTrailCamera).
constexpr int kTrailLayer = 6;

}  // namespace

void BuildGameScene(GameSession& session, engine::Scene& scene) {
  auto& db = scene.CreateObject("DbMgr").AddComponent<DbMgr>();
  db.Content = &session.content();
  db.Templates = &session.templates();
  scene.CreateObject("LevelMgr").AddComponent<LevelMgr>().PvpArena = session.content().PvpArena;
  // Made by the first load; it keeps itself for every later one.
  if (!DuelMgr::Exists()) scene.CreateObject("DuelMgr").AddComponent<DuelMgr>();
  scene.CreateObject("MissionController").AddComponent<MissionController>();
  BuildSoundMgr(scene, session.sounds());

  PlayerController& fighter =
      BuildFighter(scene, session.templates(), session.content().PlayerSkin);
  CameraController& camera = BuildCameraRig(scene, fighter.transform());

  // The panels look the manager up as they initialise, so it exists before they wake.
  auto& manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
  Interface interface = BuildInterface(scene);
  LineDraw& drawing =
      BuildDrawArea(scene, interface.drawingAreaParent, BuildTrailCamera(scene, kTrailLayer));
  if (drawing.Line) drawing.Line->gameObject().SetLayer(kTrailLayer);
  if (drawing.TouchMark) drawing.TouchMark->SetLayer(kTrailLayer);
  camera.Camera->cullingMask &= ~engine::LayerBit(kTrailLayer);

  auto* hud = interface.root.GetComponentInChildren<UIPanelGame>(true);
  engine::Transform* bars =
      hud && hud->HealthbarParent ? &hud->HealthbarParent->transform() : nullptr;
  scene.CreateObject("ObjectPooler").AddComponent<ObjectPooler>().pools =
      PlaceInterfacePools(session.pools(), hud ? &hud->transform() : nullptr, bars);

  manager.CameraController = &camera;
  manager.PlayerController = &fighter;
  manager.Confetti = &BuildConfetti(scene, fighter.transform());
  manager.SuperWeaponTemplate = &session.templates().SuperWeapon->gameObject();

  scene.CreateObject("GameStateMgr").AddComponent<GameStateMgr>();
}

}  // namespace game
