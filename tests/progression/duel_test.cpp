// Duels: when they are offered, what the opponent is worth, the tickets a duel takes and gives
// back, and one duel fought from the offer to the win screen.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "data/config.h"
#include "flow/game_manager.h"
#include "platform/ui/image.h"
#include "progression/duel_mgr.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_pvp_popup.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

// Boot is a call of its own rather than part of the constructor, because some tests write a save
// file or set the static duel state before the game starts.
class DuelTest : public ::testing::Test {
 protected:
  void Boot() {
    harness.Boot();
    harness.Step();
  }
  // Fetched on each call, so it gives the current manager after a scene load has replaced the last
  // one.
  GameManager& manager() { return GameManager::Instance(); }
  // Narrowed to float to match LAST_DUEL_TIME, which the tests set and compare with it.
  float Now() { return static_cast<float>(harness.engine().time().time()); }

  test_support::GameHarness harness;
};

TEST_F(DuelTest, OffersComeAfterSevenSectionsAndThenNinetySecondsApart) {
  Boot();
  const struct {
    int totalLevel;
    float lastDuelAgo;  // seconds
    bool offered;
  } cases[] = {
      {6, 1000, false},  // too few sections cleared
      {7, 10, true},     // exactly seven: whatever the last offer's time
      {8, 10, false},   {8, 89.9f, false}, {8, 90.1f, true}, {20, 500, true},
  };
  DuelMgr& duels = DuelMgr::Instance();
  // The engine does not step inside the loop, so Now() is the same for each case. At eight
  // sections 89.9 seconds are refused and 90.1 accepted; the tenth on either side keeps float
  // rounding away from the limit.
  for (const auto& c : cases) {
    harness.save().TotalLevel = c.totalLevel;
    duels.LAST_DUEL_TIME = Now() - c.lastDuelAgo;
    // A refused request must leave the time alone, or repeated asking would push the next offer
    // back; a granted one stamps the present.
    const float before = duels.LAST_DUEL_TIME;
    EXPECT_EQ(duels.RequestDuel(), c.offered) << c.totalLevel << " " << c.lastDuelAgo;
    EXPECT_FLOAT_EQ(duels.LAST_DUEL_TIME, c.offered ? Now() : before);
  }
}

TEST_F(DuelTest, TheLastDuelTimeOutlivesTheReloadOfEveryRun) {
  Boot();
  harness.save().TotalLevel = 8;
  // A hundred seconds is past the limit, so the request is granted and stamps a new time for the
  // loop to compare.
  DuelMgr::Instance().LAST_DUEL_TIME = Now() - 100;
  ASSERT_TRUE(DuelMgr::Instance().RequestDuel());
  const float offered = DuelMgr::Instance().LAST_DUEL_TIME;
  for (int run = 0; run < 2; ++run) {
    harness.engine().scenes().Load("GameScene");  // the next chapter, a restart, a duel
    harness.Step();
    EXPECT_FLOAT_EQ(DuelMgr::Instance().LAST_DUEL_TIME, offered);
  }
  // Nine sections satisfy the count, so only the time since the offer can refuse this request.
  harness.save().TotalLevel = 9;
  EXPECT_FALSE(DuelMgr::Instance().RequestDuel());  // not 90 s since the offer
  // The reloads have left no DuelMgr among the active scene's objects, although Instance() still
  // answers with the kept time.
  EXPECT_EQ(harness.engine().activeScene().FindObjectsOfType<DuelMgr>().size(), 0u);
}

TEST_F(DuelTest, TheOpponentIsWorthTwiceTheAverageUpgradePriceAndAtLeast250) {
  Boot();
  const struct {
    int health, damage, money;  // levels
    int reward;
  } cases[] = {
      {1, 1, 2, 250},  // average 83
      {0, 8, 8, 800},  // average 400
  };
  // Twice 83 is 166, which the floor raises to 250; twice 400 is 800 and is paid as it stands.
  for (const auto& c : cases) {
    harness.save().HealthUpgrade = c.health;
    harness.save().DamageUpgrade = c.damage;
    harness.save().MoneyUpgrade = c.money;
    manager().SetupRandomPvpEnemy("Zed");
    EXPECT_EQ(GameManager::PvpName, "Zed");
    EXPECT_EQ(GameManager::PvpReward, c.reward);
    // The look is drawn at random, so the test checks only that both numbers are valid indices
    // into their tables.
    EXPECT_GE(GameManager::PvpHat, 0);
    EXPECT_LT(GameManager::PvpHat,
              static_cast<int>(harness.session().content().Tables.CosmeticDb.Data.size()));
    EXPECT_GE(GameManager::PvpWeapon, 0);
    EXPECT_LT(GameManager::PvpWeapon,
              static_cast<int>(harness.session().content().Tables.WeaponDb.Data.size()));
  }
}

TEST_F(DuelTest, AnOfferedDuelWonGivesATicketBackUpToThree) {
  const struct {
    bool challenge;
    // Tickets before and after the win: an offered duel turns 2 into 3 but leaves 3 at the cap,
    // and a challenge leaves 2 as it was.
    int before, after;
  } cases[] = {{false, 2, 3}, {false, 3, 3}, {false, 0, 1}, {true, 2, 2}};
  for (const auto& c : cases) {
    // A game of its own for each case, so tickets and wins do not carry over. The duel flags are
    // static members and are therefore set explicitly every time.
    test_support::GameHarness fresh;
    fresh.Boot();
    fresh.Step();
    GameManager::PvpMode = true;
    GameManager::PvpChallenge = c.challenge;
    fresh.save().Tickets = c.before;
    const int wins = fresh.save().DuelWins;
    GameManager::Instance().WinPvpDuel();
    EXPECT_EQ(fresh.save().Tickets, c.after) << c.challenge << c.before;
    // A challenge gives no ticket but still counts as a win.
    EXPECT_EQ(fresh.save().DuelWins, wins + 1);
    EXPECT_FALSE(GameManager::PvpChallenge);
    // The new count must have reached the save file, not just the data in memory.
    EXPECT_NE(fresh.SavedFileText().find("\"Tickets\":" + std::to_string(c.after)),
              std::string::npos);
  }
}

TEST_F(DuelTest, AChallengeLostKeepsItsFlagSoTheNextOfferedWinPaysNoTicket) {
  Boot();
  GameManager::PvpMode = true;
  GameManager::PvpChallenge = true;
  harness.save().Tickets = 1;
  manager().Lose();
  EXPECT_TRUE(GameManager::PvpChallenge);
  // The flag is static, so loading the scene does not clear it. The win below is then treated as a
  // challenge: the count stays at 1 where an offered duel would make it 2, and the flag is cleared
  // at last.
  harness.engine().scenes().Load("GameScene");  // the offered duel that follows
  harness.Step();
  GameManager::Instance().WinPvpDuel();
  EXPECT_EQ(harness.save().Tickets, 1);
  EXPECT_FALSE(GameManager::PvpChallenge);
}

TEST_F(DuelTest, AnOfferedDuelIsFoughtFromThePopupToTheWinScreen) {
  // Written before Boot, so the game starts from it. Six sections are one short of an offer; the
  // one cleared below makes seven, where the time of the last offer does not matter.
  harness.WriteSaveFile(R"({"CurrentLevel":5,"TotalLevel":6,"Tickets":1})");
  Boot();
  const int wins = harness.save().DuelWins;
  const int tickets = harness.save().Tickets;
  // The section is cleared: the run to the next stage ends in an offer.
  manager().EnemiesRemaining = 0;
  manager().CheckLevelProgress();
  ASSERT_TRUE(harness.StepUntil([] { return UIPanelPvPPopup::IsOpen(); }, 20));
  // Copied here, because the static name is compared again once the duel has begun.
  const std::string opponent = GameManager::PvpName;
  EXPECT_FALSE(opponent.empty());
  harness.StepSeconds(0.3);  // an advert loads
  ASSERT_TRUE(harness.ClickButton("AcceptButton"));
  ASSERT_TRUE(harness.StepUntil(
      [] {
        // Exists() is asked before Instance(), since the predicate runs on every step of the
        // change of scene and a manager need not be there on each of them.
        return GameManager::PvpMode && GameManager::Exists() &&
               GameManager::Instance().LevelStarted;
      },
      10));
  EXPECT_EQ(GameManager::PvpName, opponent);
  harness.StepSeconds(1);  // the fight is under way
  auto* enemy = harness.engine().scenes().active().FindObjectOfType<EnemyController>();
  ASSERT_NE(enemy, nullptr);
  // Damage equal to the health that is left ends the duel in one hit.
  enemy->TakeDamage(enemy->CurrentHealth);
  ASSERT_TRUE(harness.StepUntil([] { return UIPanelWin::IsOpen(); }, 10));
  EXPECT_EQ(UIPanelWin::Instance()->LevelCompleteText->text, "DUEL WON!");
  EXPECT_EQ(harness.save().DuelWins, wins + 1);
  EXPECT_EQ(harness.save().Tickets, tickets + 1);  // the offered duel's ticket back
}

TEST_F(DuelTest, BothFightersOfADuelFillTheFixedBarsAndNoneFloats) {
  // Set before Boot, so that the first scene already comes up as a duel.
  GameManager::PvpMode = true;
  GameManager::PvpName = "Zed";
  Boot();
  harness.StepSeconds(5);  // the countdown starts the fight
  const UIPanelGame& hud = *UIPanelGame::Instance();
  auto* enemy = harness.engine().scenes().active().FindObjectOfType<EnemyController>();
  ASSERT_NE(enemy, nullptr);
  PlayerController& fighter = *manager().PlayerController;
  // The addresses are compared: each fighter must drive the very bar that the panel holds, not a
  // similar one.
  EXPECT_EQ(enemy->Healthbar.get(), hud.DuelHealthbarUI.EnemyHealthbar.get());
  EXPECT_EQ(fighter.Healthbar.get(), hud.DuelHealthbarUI.PlayerHealthbar.get());
  enemy->TakeDamage(enemy->MaxHealth / 2);
  // Time for the delayed fill to catch up with the health fill, as the two are compared below.
  harness.StepSeconds(0.6);
  // Compared with the health actually left rather than with 0.5, so an odd maximum does not
  // matter.
  EXPECT_NEAR(hud.DuelHealthbarUI.EnemyHealthbar->HealthFill->fillAmount,
              static_cast<float>(enemy->CurrentHealth) / static_cast<float>(enemy->MaxHealth),
              1e-4);
  EXPECT_NEAR(hud.DuelHealthbarUI.EnemyHealthbar->FillDelay->fillAmount,
              hud.DuelHealthbarUI.EnemyHealthbar->HealthFill->fillAmount, 1e-4);
  for (const UIHealthbar* bar :
       harness.engine().scenes().active().FindObjectsOfType<UIHealthbar>()) {
    // A bar with a target follows a fighter; the fixed ones have none and pass.
    EXPECT_FALSE(bar->Target) << "a floating bar in a duel";
  }
}

}  // namespace
}  // namespace game
