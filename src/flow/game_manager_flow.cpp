// The section cycle: set-up, stages, the spawn schedule, section start and clearing, and the
// run to the next stage.
#include <algorithm>
#include <vector>

#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_trace.h"
#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "combat/player_movement.h"
#include "data/config.h"
#include "data/db_mgr.h"
#include "data/templates/theme_sky.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "flow/level_mgr.h"
#include "flow/scenery_motion.h"
#include "flow/stage_placement.h"
#include "platform/tween/transform_tweens.h"
#include "progression/duel_mgr.h"
#include "save/save_mgr.h"
#include "services/in_app_review.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_pvp_popup.h"

namespace game {
namespace {

// Moves the fighter through a level section by section. SetupLevel places the first stage and
// enemy, StartSection starts the timed spawns, and CheckLevelProgress, called on each kill, either
// places the next stage and starts RunToNextSection or ends the run as won. CurrentSection picks
// the section, CurrentEnemy is the index of the next enemy to spawn, and EnemiesRemaining counts
// those still to be killed, spawned or not. These three must change together when a section is
// cleared.
constexpr float kEnemyDepth = -2.942f;
constexpr float kArrivalDistance = 1.0f;
constexpr float kRunSpeed = 12.0f;
// Between a spawned enemy and the fighters standing on the stage: two bodies' widths.
constexpr float kSpawnClearance = 1.2f;

SaveData& Saved() {
  return *SaveMgr::SaveData;
}

// Where the fighter and the living enemies other than `placed` stand along the stage.
std::vector<float> StandingX(const PlayerController* fighter, const EnemyController& placed) {
  std::vector<float> taken;
  if (fighter) taken.push_back(fighter->transform().position().x);
  for (const EnemyController* other :
       engine::Engine::Current().activeScene().FindObjectsOfType<EnemyController>()) {
    // The enemy being placed is already in the scene, so without this test it would count as an
    // obstacle to itself. Dead ones take up no room.
    if (other != &placed && !other->IsDead) taken.push_back(other->transform().position().x);
  }
  return taken;
}

}  // namespace

// Does not check the range: callers must make sure CurrentSection lies below the section count, as
// StartEnemySpawn and CheckLevelProgress do.
const Section& GameManager::CurrentSectionData() const {
  return CurrentLevel.Sections[static_cast<std::size_t>(CurrentSection)];
}

void GameManager::Start() {
  // The same formula as in HandleUpgrade: three health upgrades give 130. Change both together.
  PlayerMaxHealth = 100 + 10 * Saved().HealthUpgrade;
  SetupLevel();
}

void GameManager::SetupLevel() {
  CurrentEnemy = 0;
  CurrentSection = Saved().CurrentSection;
  CurrentLevel = LevelMgr::Instance().GetCurrentLevel();
  const int sectionCount = static_cast<int>(CurrentLevel.Sections.size());
  // The saved section can lie past the end of the level, for instance 5 in a level of 4 sections;
  // the chapter then begins again at 0. This must run before SpawnStage, which indexes the
  // sections.
  if (!PvpMode && CurrentSection >= sectionCount) {
    CurrentSection = 0;
    Saved().CurrentSection = 0;
    SaveMgr::Save();
  }
  if (!CurrentLevel.SkyMaterial.empty())
    ApplySky(*DbMgr::Instance().Content, CurrentLevel.SkyMaterial);
  ApplyMotionChoiceToScenery();
  // A duel uses its own first section and leaves the saved section untouched.
  if (PvpMode) CurrentSection = 0;

  // Sets CurrentStage, which the wall, the player's spot and the power-up test below all read.
  SpawnStage(true);
  if (CurrentStage->LeftWall) CurrentStage->LeftWall->SetActive(true);
  PlayerController->transform().SetPosition(CurrentStage->PlayerSpot->position());

  InPowerUp = CurrentStage->Type == StageType::PowerUp;
  if (InPowerUp) {
    RaiseTraced(OnTransitionEnd, "OnTransitionEnd");
    UIPanelMenu::Close();
    UIPanelGame::Open();
    LineDraw::Instance().HidePanel();
    EnterUpgrade(SelectionType::Free);
  } else {
    // Enemy 0 is placed at once rather than by the timed routine, so a section that is not a
    // power-up room needs at least one enemy. CurrentEnemy then stands at 1, where
    // StartSpawningEnemies picks up.
    EnemyController* first = SpawnEnemy(CurrentSectionData().Enemies[0]);
    if (first) first->AddToCamera();
    CurrentEnemy += 1;
  }
  // Counts the whole section, including enemies yet to spawn, so killing the first of three does
  // not clear it.
  EnemiesRemaining = static_cast<int>(CurrentSectionData().Enemies.size());

  PlayerController->SetupPlayer();
  PlayerController->PlayerMovement->Speed = ConfigManager::Configs.moveSpeed;
  PlayerController->SetEnabled(false);

  RaiseTraced(OnLevelSetup, "OnLevelSetup", {{"chapter", Saved().CurrentLevel}}, CurrentLevel);
  RaiseTraced(OnTransitionEnd, "OnTransitionEnd");

  // RestartLevel sets TotalLevel back to 1, so the level count alone would show the tutorial again
  // after a restart. BestChapter, raised by Lose, keeps it from players who have lost in a later
  // chapter.
  if (Saved().TotalLevel <= 1 && Saved().BestChapter <= 0) LineDraw::Instance().ShowTutorial(0);
  if (Saved().TotalLevel == 3 && Saved().BestChapter <= 0) InAppReview::Request();
}

// CurrentSection must already point at the section to build, and CurrentStage still at the stage
// before it, whose position decides where the new one goes.
void GameManager::SpawnStage(bool first) {
  const Section& section = CurrentSectionData();
  StageData* templ = DbMgr::Instance().Templates->FindStage(section.Stage);
  glm::vec3 target = kFirstStagePosition;
  if (StageData* previous = CurrentStage.get()) {
    const glm::vec3 at = previous->transform().position();
    // Puts the stages edge to edge: if the last one ends at x = 10 and the new one is 8 wide, its
    // centre goes to 10 + 4 = 14. Height and depth carry over from the last stage.
    target = {MeshBounds(*previous).max().x + MeshBounds(*templ).size().x * 0.5f, at.y, at.z};
    // Opens the way out of the old stage for the run to the next one.
    if (previous->RightWall) previous->RightWall->SetActive(false);
  }

  auto& stage = engine::Instantiate(*templ, &transform());
  stage.transform().SetParent(nullptr, true);
  stage.transform().SetRotation(glm::quat(1, 0, 0, 0));
  stage.transform().Rotate({0, -90, 0});
  CurrentStage = &stage;

  if (first || section.Stage == StageType::Tutorial) {
    stage.transform().SetPosition(target);
  } else {
    // Later stages start below their place and rise into it, so spots on them keep moving until
    // the tween ends.
    stage.transform().SetPosition(target - glm::vec3(0, kStageRiseDepth, 0));
    engine::TweenMove(stage.transform(), target, kStageRiseSeconds);
  }
  // Left open so the fighter can run in. SetupLevel and RunToNextSection turn the wall on once the
  // fighter is inside.
  if (stage.LeftWall) stage.LeftWall->SetActive(false);
}

// Returns null when the template is not found or has no EnemyController, so callers must check
// before using the result.
EnemyController* GameManager::SpawnEnemy(const EnemyData& data) {
  engine::GameObject* templ = DbMgr::Instance().Templates->FindEnemy(data.Template);
  if (!templ) return nullptr;  // content validation names every template; kept safe anyway
  engine::GameObject& copy = engine::Instantiate(*templ, glm::vec3(0), glm::quat(1, 0, 0, 0));
  auto* enemy = copy.GetComponent<EnemyController>();
  if (!enemy) return nullptr;
  const StageData& stage = *CurrentStage;
  engine::Transform* spot = nullptr;
  switch (data.SpawnArea) {
    case SpawnArea::Starting:
      spot = stage.EnemySpot.get();
      break;
    case SpawnArea::Right:
      spot = stage.EnemySpawnRight.get();
      break;
    case SpawnArea::Left:
      spot = stage.EnemySpawnLeft.get();
      break;
  }
  glm::vec3 at = spot ? spot->position() : glm::vec3(0);
  // Shifts the spot along the stage if the fighter or a living enemy is in the way; a missing spot
  // counts as the origin.
  at.x = FreeSpotX(stage, at.x, StandingX(PlayerController.get(), *enemy), kSpawnClearance);
  enemy->HandleSpawn({at.x, at.y, kEnemyDepth}, data.SpawnArea);
  TraceEnemySpawned(*enemy);
  return enemy;
}

void GameManager::StartEnemySpawn() {
  if (EnemySpawning || CurrentSection >= static_cast<int>(CurrentLevel.Sections.size())) return;
  // A lone enemy has already been placed by SetupLevel or RunToNextSection, so there is nothing
  // left to schedule.
  if (CurrentSectionData().Enemies.size() > 1) StartRoutine(StartSpawningEnemies());
}

engine::Routine GameManager::StartSpawningEnemies() {
  // Keeps StartEnemySpawn from starting a second routine, which would advance the same
  // CurrentEnemy index.
  EnemySpawning = true;
  while (CurrentEnemy < static_cast<int>(CurrentSectionData().Enemies.size())) {
    // Copied, so the data stays valid across the wait. Each SpawnTime counts from the spawn before
    // it: times of 2 and 3 bring enemies at 2 and 5 seconds.
    const EnemyData next = CurrentSectionData().Enemies[static_cast<std::size_t>(CurrentEnemy)];
    co_await engine::WaitSeconds(next.SpawnTime);
    SpawnEnemy(next);
    CurrentEnemy += 1;
  }
  EnemySpawning = false;
}

// Works once per section; RunToNextSection clears LevelStarted to allow the next start.
void GameManager::StartSection() {
  if (LevelStarted) return;
  LevelStarted = true;
  StartEnemySpawn();
  if (UIPanelMenu* menu = UIPanelMenu::Instance()) menu->HideButtons();
  RaiseTraced(OnSectionStart, "OnSectionStart", {{"section", CurrentSection}});
}

// Acts only when the last enemy of the section is dead and the run has not ended. Progress is
// saved before the next stage or the win is handled; duels skip the record altogether.
void GameManager::CheckLevelProgress() {
  if (EnemiesRemaining > 0 || RunEnded) return;
  CurrentSection += 1;
  if (!PvpMode) {
    SaveData& record = Saved();
    record.Attempts = 0;
    record.CurrentSection += 1;
    record.TotalLevel += 1;
    record.CurrentHealth = PlayerController->CurrentHealth;
    record.CurrentArmor = std::max(0, PlayerController->CurrentArmor);
    SaveMgr::Save();
  }
  LineDraw::Instance().HidePanel();
  CurrentEnemy = 0;

  // With 4 sections, clearing index 3 makes CurrentSection 4, which fails this test and wins.
  // Otherwise the count is refilled before the run begins, so it is not left at 0 during the
  // transition.
  if (CurrentSection < static_cast<int>(CurrentLevel.Sections.size())) {
    EnemiesRemaining = static_cast<int>(CurrentSectionData().Enemies.size());
    SpawnStage(false);
    StartRoutine(RunToNextSection());
  } else if (PvpMode) {
    WinPvpDuel();
  } else {
    Win();
  }
}

// Control is off from the start of the run until HandBackControl; a power-up room returns earlier
// and leaves it off.
engine::Routine GameManager::RunToNextSection() {
  co_await engine::WaitSeconds(0.5);
  LineDraw::Instance().HidePanel();
  InTransition = true;
  LevelStarted = false;
  InPowerUp = CurrentStage->Type == StageType::PowerUp;
  RaiseTraced(OnTransitionStart, "OnTransitionStart", {{"section", CurrentSection}});

  if (!InPowerUp) {
    if (EnemyController* first = SpawnEnemy(CurrentSectionData().Enemies[0])) {
      // Overrides the position SpawnEnemy chose, so the first enemy stands exactly on the stage's
      // spot.
      first->transform().SetPosition(CurrentStage->EnemySpot->position());
    }
    CurrentEnemy += 1;
  }

  PlayerController->Dir = {1, 0, 0};
  PlayerController->PlayerMovement->Speed = kRunSpeed;
  PlayerController->SetEnabled(false);

  const engine::Ref<engine::Transform> spot = CurrentStage->PlayerSpot;
  float distance = glm::distance(PlayerController->transform().position(), spot->position());
  // The spot is read again each frame because the new stage may still be rising. Arrival means
  // within 1 unit, not an exact match.
  while (distance > kArrivalDistance) {
    distance = glm::distance(PlayerController->transform().position(), spot->position());
    co_await engine::EndOfFrame();
  }

  InTransition = false;
  PlayerController->Dir = {0, 0, 0};
  PlayerController->PlayerMovement->Speed = ConfigManager::Configs.moveSpeed;
  if (CurrentStage->LeftWall) CurrentStage->LeftWall->SetActive(true);
  if (Saved().TotalLevel == 2 && Saved().BestChapter <= 0) LineDraw::Instance().ShowTutorial(2);
  RaiseTraced(OnTransitionEnd, "OnTransitionEnd");

  if (InPowerUp) {
    EnterUpgrade(SelectionType::Free);
    co_return;
  }
  // The popup must open while OnOfferDuel is being raised; if it is not open by then, the wait
  // ends at once and the fight goes on.
  if (DuelMgr::Instance().RequestDuel()) {
    co_await engine::WaitSeconds(0.25);
    SetupRandomPvpEnemy(DbMgr::Instance().Tables().NameDb.GetRandom());
    RaiseTraced(OnOfferDuel, "OnOfferDuel");
    while (UIPanelPvPPopup::IsOpen()) co_await engine::NextFrame();
    co_await engine::WaitSeconds(0.25);
  }
  HandBackControl();
}

void GameManager::HandBackControl() {
  PlayerController->SetEnabled(true);
  LineDraw::Instance().ShowPanel();
  if (UIPanelMenu* menu = UIPanelMenu::Instance()) menu->ShowButtons();
}

engine::Routine GameManager::RemoveEnemyFromCameraTarget(engine::Ref<engine::Transform> enemy) {
  co_await engine::WaitSeconds(0.5);
  // Half a second later the enemy or the camera may be gone, so both are tested again.
  if (enemy && CameraController) CameraController->RemoveTarget(*enemy);
}

}  // namespace game
