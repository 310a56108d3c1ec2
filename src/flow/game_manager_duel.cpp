// Duels: a new opponent drawn into the duel statics, the two ways into the duel arena (a ticket
// spent on a challenge, or an offer accepted through an advert) and the duel's win.
#include <algorithm>

#include "combat/player_controller.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "flow/scene_loader.h"
#include "platform/engine/random.h"
#include "progression/duel_mgr.h"
#include "progression/ticket_refresh_controller.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr int kLeastDuelReward = 250;

void EnterDuel(const PlayerController& fighter) {
  GameManager::PvpMode = true;
  SaveMgr::SaveData->CurrentHealth = fighter.MaxHealth;
  SaveMgr::Save();
  SceneLoader::Instance().ReloadLevel();
}

}  // namespace

void GameManager::SetupRandomPvpEnemy(const std::string& name) {
  const DataTables& tables = DbMgr::Instance().Tables();
  engine::Random& random = engine::Random::Shared();
  PvpName = name;
  PvpHat = random.Range(0, static_cast<int>(tables.CosmeticDb.Data.size()));
  PvpWeapon = random.Range(0, static_cast<int>(tables.WeaponDb.Data.size()));
  PvpReward = std::max(kLeastDuelReward, 2 * GetAverageUpgradeCost());
}

void GameManager::ChallengeDuel() {
  EnterDuel(*PlayerController);
}

void GameManager::AcceptDuel_RV() {
  EnterDuel(*PlayerController);
}

void GameManager::WinPvpDuel() {
  if (RunEnded) return;
  if (Confetti) Confetti->SetActive(true);
  PlayerController->Dir = {0, 0, 0};
  PlayerController->SetEnabled(false);
  SaveData& record = *SaveMgr::SaveData;
  record.CurrentHealth = PlayerController->MaxHealth;
  record.DuelWins += 1;
  // An offered duel won pays a ticket back. A challenge lost earlier leaves PvpChallenge set
  // until a duel is won, so that win pays none either.
  if (!PvpChallenge) {
    record.Tickets = std::clamp(record.Tickets + 1, 0, TicketRefreshController::kMaxTickets);
  }
  SaveMgr::Save();
  PvpChallenge = false;
  SuperWeapon = false;
  EndRun(true);
  DuelMgr::Instance().UpdateLastDuelTime();
}

}  // namespace game
