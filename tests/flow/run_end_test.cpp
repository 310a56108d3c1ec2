/*
 * Ends runs by victory, defeat, lost duel, restart and revival, and checks what is kept, what is
 * reset and what reaches the disk. A test usually edits the record in memory, calls Reload so that
 * the game is set up from it, and then ends the run. Checks on the record see memory only; those
 * on the file text show that the change was written too. SuperWeapon, NewBest and PvpMode are
 * static, so they do not belong to one scene's manager.
 */
#include <algorithm>

#include "flow/run_outcome_fixture.h"
#include "progression/duel_mgr.h"

namespace game {
namespace {

class RunEndTest : public RunOutcomeTest {
 protected:
  // Loads the game scene again on the record as it stands in memory.
  void Reload() {
    // Loads directly and at once, unlike SceneReloaded, which waits for a load that the game
    // itself asked for.
    harness.engine().scenes().Load("GameScene");
    harness.Step();
  }
  // Lets a load asked for through the scene loader happen; whether one did.
  bool SceneReloaded() {
    // Counts are compared because earlier loads leave the same event in the trace. Call this
    // before any other step, or the awaited load may already be part of the first count.
    const std::size_t before = Count("SceneLoaded");
    harness.StepSeconds(0.5);
    return Count("SceneLoaded") > before;
  }
  std::size_t Count(const std::string& event) {
    const auto events = trace.events();
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
  }
};

TEST_F(RunEndTest, AWinCountsTheChapterThrowsConfettiAndSavesTheNextChapter) {
  HoldMissions({MissionOf(MissionType::CHAPTERCOMPLETE)});
  ASSERT_TRUE(manager().Confetti);
  EXPECT_FALSE(manager().Confetti->activeSelf());
  // Set by hand so that the victory has something to clear.
  GameManager::SuperWeapon = true;
  manager().Win();
  EXPECT_TRUE(manager().Confetti->activeSelf());
  EXPECT_EQ(Progress(0), 1);
  EXPECT_FALSE(GameManager::SuperWeapon);
  EXPECT_TRUE(manager().LevelWon);
  EXPECT_NE(harness.SavedFileText().find("\"CurrentLevel\":1"), std::string::npos);
}

// With N chapters the valid indices end at N - 1, so the stored N points past the list. The reload
// must still come up with sections to play, and must leave the stored N as it is.
TEST_F(RunEndTest, WinningTheLastChapterStoresOneBeyondTheListAndTheNextIsDrawn) {
  const int chapters = static_cast<int>(harness.session().content().Tables.LevelDb.Data.size());
  harness.save().CurrentLevel = chapters - 1;
  Reload();
  manager().Win();
  EXPECT_EQ(harness.save().CurrentLevel, chapters);
  Reload();
  EXPECT_FALSE(manager().CurrentLevel.Sections.empty());
  EXPECT_EQ(harness.save().CurrentLevel, chapters);
}

// The loss at chapter 2, section 3 beats the best of chapter 2, section 1 on the section alone.
// Losing there again after the revival only equals the best, which does not count as new.
TEST_F(RunEndTest, ALossFurtherThanTheBestSetsItAndNewBestAndTheSameLossAgainClearsIt) {
  harness.save().CurrentLevel = 2;
  harness.save().CurrentSection = 3;
  harness.save().BestChapter = 2;
  harness.save().BestSection = 1;
  Reload();
  manager().Lose();
  EXPECT_EQ(harness.save().BestChapter, 2);
  EXPECT_EQ(harness.save().BestSection, 3);
  EXPECT_TRUE(GameManager::NewBest);
  EXPECT_FALSE(manager().LevelWon);
  // Not saved by the loss itself: the lose screen's way on saves it.
  EXPECT_EQ(harness.SavedFileText().find("\"BestSection\":3"), std::string::npos);

  manager().ReviveLevel();
  ASSERT_TRUE(SceneReloaded());
  manager().Lose();
  EXPECT_FALSE(GameManager::NewBest);
  EXPECT_EQ(harness.save().BestSection, 3);
}

TEST_F(RunEndTest, ALostDuelStampsTheDuelTimerAndLeavesTheBestAlone) {
  // Set before the reload so that the scene is built as a duel.
  GameManager::PvpMode = true;
  Reload();
  harness.StepSeconds(1);
  // No frame passes between this reading and the loss, so the stamp must equal it.
  const float now = harness.engine().time().time();
  manager().Lose();
  EXPECT_FLOAT_EQ(DuelMgr::Instance().LAST_DUEL_TIME, now);
  EXPECT_EQ(harness.save().BestSection, 0);
  EXPECT_FALSE(GameManager::NewBest);
}

// The bought health upgrade outlives the restart while the cards do not. Full health is therefore
// 120 here, against the 100 that the revival test expects without upgrades.
TEST_F(RunEndTest, ARestartGoesBackToTheFirstChapterWithFullHealthAndCountsTheAttempt) {
  harness.save().CurrentLevel = 3;
  harness.save().CurrentSection = 2;
  harness.save().TotalLevel = 17;
  harness.save().Attempts = 1;
  harness.save().CurrentHealth = 12;
  harness.save().HealthUpgrade = 2;
  harness.save().CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Armor};
  Reload();
  manager().Lose();
  manager().RestartLevel();
  const SaveData& saved = harness.save();
  EXPECT_EQ(saved.CurrentLevel, 0);
  EXPECT_EQ(saved.CurrentSection, 0);
  EXPECT_EQ(saved.TotalLevel, 1);
  EXPECT_EQ(saved.Attempts, 2);
  EXPECT_TRUE(saved.CurrentPowerUps.empty());
  EXPECT_EQ(saved.CurrentHealth, 120);
  // Looked up before the reload is allowed to happen, so it is the restart itself that must have
  // saved.
  EXPECT_NE(harness.SavedFileText().find("\"Attempts\":2"), std::string::npos);
  ASSERT_TRUE(SceneReloaded());
  EXPECT_EQ(manager().CurrentSection, 0);
}

// Unlike a restart, a revival keeps chapter, section and cards; only the health changes, from 5 to
// 100.
TEST_F(RunEndTest, AReviveResumesTheSameSectionWithItsPowerUpsAndFullHealth) {
  harness.save().CurrentLevel = 1;
  harness.save().CurrentSection = 2;
  harness.save().CurrentHealth = 5;
  harness.save().CurrentPowerUps = {PowerUpTypes::Damage};
  Reload();
  manager().Lose();
  manager().ReviveLevel();
  EXPECT_EQ(harness.save().CurrentHealth, 100);
  EXPECT_NE(harness.SavedFileText().find("\"CurrentHealth\":100"), std::string::npos);
  ASSERT_TRUE(SceneReloaded());
  EXPECT_EQ(manager().CurrentSection, 2);
  EXPECT_EQ(harness.save().CurrentLevel, 1);
  EXPECT_EQ(harness.save().CurrentPowerUps.size(), 1u);
}

TEST_F(RunEndTest, TheClearingKillsCoinsAreSavedWhenTheyAreCredited) {
  // With a single section and a single enemy left, the next kill wins the chapter.
  manager().CurrentLevel.Sections.resize(1);
  manager().StartSection();
  harness.save().Currency = 100;
  fighter().CurrencyDrop = 1;
  manager().EnemiesRemaining = 1;
  manager().OnEnemyDeath(AnEnemy());
  ASSERT_TRUE(manager().LevelWon);
  // The coins are credited about 0.75 seconds after the kill, thus after the victory, so the file
  // must be written again for the new balance to be in it.
  harness.StepSeconds(0.8);
  const int balance = harness.save().Currency;
  EXPECT_GT(balance, 100);
  EXPECT_NE(harness.SavedFileText().find("\"Currency\":" + std::to_string(balance)),
            std::string::npos);
}

}  // namespace
}  // namespace game
