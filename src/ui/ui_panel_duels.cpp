/*
 * Runs the duels screen, from drawing made-up opponents to spending a ticket on one of them.
 * Opening the panel closes the menu and the top bar, fills in the player's name, wins and tickets,
 * and gives each row a fresh name and record. A click on a row comes back through ChallengeEnemy,
 * which saves the spent ticket before it starts the duel. A TicketRefreshController on the same
 * object supplies the time left, and its expiry event refreshes the ticket text and the notice.
 */
#include "ui/ui_panel_duels.h"

#include "data/config.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/random.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/utf8.h"
#include "progression/mission_controller.h"
#include "progression/ticket_refresh_controller.h"
#include "save/save_mgr.h"
#include "ui/countdown_text.h"
#include "ui/panel_helpers.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_top.h"
#include "ui/upper_case.h"

namespace game {
namespace {

// An opponent's record grows with the player's own wins; a new player meets opponents with
// 1 to 9 wins.
struct Record {
  int wins = 0;
  int loses = 0;
};

// The upper bound of Range is exclusive, and wins are drawn first because they bound the losses.
// With 4 duel wins the opponent has 0 to 19 wins, and one with 12 wins has 0 to 11 losses. The
// branch for a new player draws the two independently, so 2 wins and 9 losses can occur there.
Record DrawRecord(int duelWins, engine::Random& random) {
  Record record;
  record.wins = random.Range(0, 5 * duelWins);
  record.loses = random.Range(0, record.wins);
  if (record.wins == 0 && duelWins == 0) {
    record.wins = random.Range(1, 10);
    record.loses = random.Range(0, 10);
  }
  return record;
}

}  // namespace

void DuelChallengeButton::Setup(const std::string& name, int wins, int loses, UIPanelDuels& ui) {
  // The name is kept as given because ChallengeEnemy passes it on to the duel; only the label is
  // put in upper case.
  MyName = name;
  NameText->richText = false;  // a name is shown as it is spelled
  NameText->text = UpperCase(name);
  StatsText->text =
      "WINS: " + std::to_string(wins) + "\n<color=red>LOSES: " + std::to_string(loses) + "</color>";
  // Rows are set up again at each opening, so without this the handlers would pile up and one
  // click could spend several tickets.
  Button->onClick.RemoveAll();
  Button->onClick.Add([this, &ui] { ui.ChallengeEnemy(*this); });
}

void UIPanelDuels::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (PlayerNameInput) {
    PlayerNameInput->characterLimit = kMaxNameLength;
    PlayerNameInput->onEndEdit.Add([this](const std::string& text) { UpdateName(text); });
  }
  CloseOnClick<UIPanelDuels>(CloseButtons);
  Controller = gameObject().GetComponent<TicketRefreshController>();
  if (Controller) {
    subscriptions_.push_back(Controller->OnTimerExpired.Subscribe([this] {
      UpdateTicketText();
      ShowTicketNotify();
    }));
  }
}

void UIPanelDuels::Start() {
  ShowTicketNotify();
}

void UIPanelDuels::Update() {
  // The countdown runs only below the full 3 tickets, the same limit at which UpdateTicketText
  // hides the timer.
  if (IsOpen() && SaveMgr::SaveData && SaveMgr::SaveData->Tickets <= 2) RemainTimeCountDown();
}

void UIPanelDuels::OnOpen() {
  UIPanelMenu::Close();
  UIPanelTop::Close();
  if (NotifyImage) NotifyImage->SetActive(false);
  if (!SaveMgr::SaveData) return;
  if (PlayerNameInput) PlayerNameInput->SetText(SaveMgr::SaveData->Name);
  if (WinsText) WinsText->text = std::to_string(SaveMgr::SaveData->DuelWins) + "\nWINS";
  UpdateTicketText();
  // Stays behind the SaveData check above, since ShowOpponents reads DuelWins without testing the
  // record.
  ShowOpponents();
}

void UIPanelDuels::OnClose() {
  UIPanelMenu::Open();
  UIPanelTop::Open();
}

void UIPanelDuels::ShowOpponents() {
  const NameDb& names = DbMgr::Instance().Tables().NameDb;
  if (names.Data.empty()) return;  // no names to meet: the rows stay as they were
  engine::Random& random = engine::Random::Shared();
  for (const engine::Ref<DuelChallengeButton>& row : ChallengeButtons) {
    if (!row) continue;
    const std::string name = names.GetRandom(random);
    const Record record = DrawRecord(SaveMgr::SaveData->DuelWins, random);
    row->Setup(name, record.wins, record.loses, *this);
  }
}

void UIPanelDuels::UpdateName(const std::string& name) {
  std::string kept;
  const std::u32string characters = engine::DecodeUtf8(name);
  // The cut counts decoded characters and not bytes, so it cannot split a multi-byte character: 16
  // letters of two bytes each are all kept, as 32 bytes.
  for (std::size_t i = 0; i < characters.size() && i < kMaxNameLength; ++i) {
    engine::AppendUtf8(kept, characters[i]);
  }
  SaveMgr::SaveData->Name = kept;
  SaveMgr::Save();
}

void UIPanelDuels::UpdateTicketText() {
  if (!SaveMgr::SaveData) return;
  const int tickets = SaveMgr::SaveData->Tickets;
  if (TicketsText) TicketsText->text = std::to_string(tickets) + "/3";
  if (tickets > 2 && TimerText) TimerText->gameObject().SetActive(false);
}

// Greets the player with the waiting tickets on the first section of the chapter at which
// duels open.
void UIPanelDuels::ShowTicketNotify() {
  if (!NotifyImage || !SaveMgr::SaveData) return;
  const SaveData& record = *SaveMgr::SaveData;
  const bool show = record.CurrentLevel == ConfigManager::Configs.duelPanelLevel &&
                    GameManager::Instance().CurrentSection == 0 && record.Tickets > 0;
  NotifyImage->SetActive(show);
  if (show && NotifyTicketAmount) NotifyTicketAmount->text = std::to_string(record.Tickets);
}

void UIPanelDuels::RemainTimeCountDown() {
  if (TimerText && Controller) TimerText->text = CountdownText(kTimerPrefix, Controller->TimeLeft);
}

void UIPanelDuels::ChallengeEnemy(DuelChallengeButton& button) {
  SaveData& record = *SaveMgr::SaveData;
  if (record.Tickets <= 0) return;
  // The ticket is taken and saved before the duel is set up, so the reload that follows finds it
  // already spent.
  record.Tickets -= 1;
  SaveMgr::Save();
  MissionController::Instance().AddProgress(MissionType::PVPCHALLENGE, 1);
  GameManager& manager = GameManager::Instance();
  // The opponent and the PvpChallenge flag must both be in place before ChallengeDuel starts the
  // change to the duel.
  manager.SetupRandomPvpEnemy(button.MyName);
  GameManager::PvpChallenge = true;
  manager.ChallengeDuel();
}

}  // namespace game
