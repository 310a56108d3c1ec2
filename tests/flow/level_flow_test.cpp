/*
 * Runs chapters through the level flow and checks setup, spawning, clearing, saving, wins and
 * losses. A typical test boots the game, steps a frame so that setup is done, starts the section
 * and clears it by reporting enemy deaths. Results are read from the manager's live state, from
 * the save record or its file text, and from the captured trace. Several tests alter the current
 * level or the save first, and whether they do so before or after the scene loads decides what
 * they exercise.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "data/db_mgr.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/trace.h"
#include "save/record_json.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {
namespace {

class LevelFlowTest : public ::testing::Test {
 protected:
  GameManager& manager() { return GameManager::Instance(); }
  int EnemyCount() {
    return static_cast<int>(
        harness.engine().activeScene().FindObjectsOfType<EnemyController>().size());
  }
  // Kills every enemy of the current section the way their deaths report to the flow.
  void ClearSection() {
    // Remembered because the last death can advance the flow at once and fill EnemiesRemaining for
    // the next section. Without the comparison the loop would go on to kill that section's enemies
    // too.
    const int section = manager().CurrentSection;
    while (manager().EnemiesRemaining > 0 && manager().CurrentSection == section) {
      auto enemies = harness.engine().activeScene().FindObjectsOfType<EnemyController>();
      // Enemies may still be due on the spawn schedule while none stands in the scene, so time has
      // to pass before the next can be killed.
      if (enemies.empty()) {
        harness.Step();
        continue;
      }
      // The death is reported while the enemy still exists, since the flow receives a reference to
      // it; only then is the object destroyed.
      manager().OnEnemyDeath(*enemies.front());
      engine::Destroy(enemies.front()->gameObject());
    }
  }
  // The position in chapter 0 of its first power-up room.
  int FirstPowerUpSection() {
    const auto& sections = harness.session().content().Tables.LevelDb.Get(0).Sections;
    for (std::size_t i = 0; i < sections.size(); ++i) {
      if (sections[i].Stage == StageType::PowerUp) return static_cast<int>(i);
    }
    // No such room; the caller asserts that the result is at least 0 before using it as a section
    // index.
    return -1;
  }

  engine::Trace::Capture trace;
  test_support::GameHarness harness;
};

TEST_F(LevelFlowTest, SetupPlacesTheFighterAtItsSpotAndTheFirstEnemyAtItsArea) {
  harness.Boot();
  harness.Step();
  const StageData& stage = *manager().CurrentStage;
  EXPECT_EQ(manager().CurrentSection, 0);
  EXPECT_EQ(stage.Type, StageType::Tutorial);
  const glm::vec3 fighter = manager().PlayerController->transform().position();
  EXPECT_NEAR(fighter.x, stage.PlayerSpot->position().x, 1e-3f);
  ASSERT_EQ(EnemyCount(), 1);
  auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
  EXPECT_NEAR(enemy->transform().position().x, stage.EnemySpot->position().x, 0.2f);
  EXPECT_NEAR(enemy->transform().position().z, -2.942f, 1e-3f);
  EXPECT_FALSE(manager().PlayerController->enabled());  // until play is entered
  const auto events = trace.events();
  const auto setup = std::find(events.begin(), events.end(), "OnLevelSetup");
  ASSERT_NE(setup, events.end());
  // Reading the next entry relies on the assertion above that the setup event was found. The two
  // events must be adjacent, with nothing raised between them.
  EXPECT_EQ(*(setup + 1), "OnTransitionEnd");
  // Events and lines run in parallel, so the event's position also picks out its full line with
  // the chapter field.
  EXPECT_EQ(trace.lines()[setup - events.begin()]["chapter"], 0);
}

TEST_F(LevelFlowTest, LaterEnemiesSpawnOnTheScheduleFromTheSectionStart) {
  harness.Boot();
  harness.Step();
  // A reference into the manager's own level, so the edits below change the schedule that is about
  // to run.
  Section& section = manager().CurrentLevel.Sections[0];
  const std::string templ = section.Enemies[0].Template;
  // Each delay counts from the spawn before it, so the enemies are due at 0, 2 and 5 s. The checks
  // fall at 1.95, 2.05, 4.95 and 5.05 s, close on either side of the two later spawns.
  section.Enemies = {
      {templ, 0, SpawnArea::Starting}, {templ, 2, SpawnArea::Right}, {templ, 3, SpawnArea::Left}};
  // Setup counted the enemies of the original section, so the count has to be brought in line with
  // the replaced list.
  manager().EnemiesRemaining = 3;

  manager().StartSection();
  manager().StartSection();  // entering play and the first stroke both ask
  const auto events = trace.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnSectionStart"), 1);
  harness.StepSeconds(1.95);
  EXPECT_EQ(EnemyCount(), 1);
  harness.StepSeconds(0.1);
  EXPECT_EQ(EnemyCount(), 2);  // 2 s after the start
  harness.StepSeconds(2.9);
  EXPECT_EQ(EnemyCount(), 2);
  harness.StepSeconds(0.1);
  EXPECT_EQ(EnemyCount(), 3);  // 3 s after the previous spawn
}

TEST_F(LevelFlowTest, ClearingASectionSavesExactlyOneSectionAndRunsToTheNextStage) {
  harness.Boot();
  harness.Step();
  const int totalBefore = harness.save().TotalLevel;
  manager().StartSection();
  ClearSection();
  EXPECT_EQ(harness.save().CurrentSection, 1);
  EXPECT_EQ(harness.save().TotalLevel, totalBefore + 1);
  // Looks in the file text as well, because the record in memory would show the new section even
  // if nothing had been written.
  EXPECT_NE(harness.SavedFileText().find("\"CurrentSection\":1"), std::string::npos);

  // The run to the next stage begins some time after the last death, so the test waits for it to
  // start before waiting for it to end.
  ASSERT_TRUE(harness.StepUntil([&] { return manager().InTransition; }, 2.0));
  EXPECT_FALSE(manager().LevelStarted);
  EXPECT_TRUE(harness.StepUntil([&] { return !manager().InTransition; }, 20.0));
  const StageData& stage = *manager().CurrentStage;
  EXPECT_LE(glm::distance(manager().PlayerController->transform().position(),
                          stage.PlayerSpot->position()),
            1.0f);
  if (stage.Type != StageType::PowerUp) {
    // The first enemy of a later section stands at the new stage's spot, whatever its area.
    auto enemies = harness.engine().activeScene().FindObjectsOfType<EnemyController>();
    ASSERT_FALSE(enemies.empty());
    EXPECT_NEAR(enemies.back()->transform().position().x, stage.EnemySpot->position().x, 0.5f);
    EXPECT_TRUE(manager().PlayerController->enabled());  // the duel offer is refused
  }
}

TEST_F(LevelFlowTest, ADuelChangesNothingSavedButItsWin) {
  // Set before booting, so that the scene is set up as a duel from the start.
  GameManager::PvpMode = true;
  harness.Boot();
  harness.Step();
  // A copy rather than a reference, so it keeps the values from before the fight. The changes a
  // win is allowed to make are then applied to it by hand.
  SaveData before = harness.save();
  manager().StartSection();
  ClearSection();
  harness.Step();
  // Clearing the arena's one section wins the duel, which books the win and nothing else.
  before.DuelWins += 1;
  before.Tickets += 1;
  before.CurrentHealth = manager().PlayerController->MaxHealth;
  before.PlayerMissionData = harness.save().PlayerMissionData;  // the kill counted, as ever
  // Comparing the whole record as text makes a change to any other saved field fail the test,
  // without naming the fields here.
  EXPECT_EQ(RecordToText(harness.save()), RecordToText(before));
  EXPECT_NE(harness.SavedFileText().find("\"DuelWins\":1"), std::string::npos);
}

TEST_F(LevelFlowTest, ResumingInAPowerUpRoomRaisesTransitionEndTwice) {
  harness.Boot("Splash");  // lets the content load, so the room's index can be looked up
  const int room = FirstPowerUpSection();
  ASSERT_GE(room, 0);
  harness.save().CurrentSection = room;
  // Loading the scene again makes setup start from the section just put in the record.
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  EXPECT_TRUE(manager().InPowerUp);
  const auto events = trace.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnTransitionEnd"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnEnterUpgrade"), 1);
  EXPECT_EQ(EnemyCount(), 0);
}

TEST_F(LevelFlowTest, PastTheLastChapterAChapterOtherThanTheFirstIsDrawn) {
  harness.Boot("Splash");
  const int chapters = static_cast<int>(harness.session().content().Tables.LevelDb.Data.size());
  // One past the last valid index: with chapters numbered from 0, the count itself names no
  // chapter.
  harness.save().CurrentLevel = chapters;
  harness.save().CurrentSection = 99;  // beyond any chapter: reset to 0 and saved
  // Repeated because a single draw could avoid the first chapter by luck.
  for (int run = 0; run < 4; ++run) {
    harness.engine().scenes().Load("GameScene");
    harness.Step();
    const auto& drawn = manager().CurrentLevel;
    const auto& all = harness.session().content().Tables.LevelDb.Data;
    // The manager holds its own copy of the level, so addresses cannot be compared with the table.
    // The match goes by section count and first stage type instead, leaving out the first chapter.
    const auto found = std::find_if(all.begin(), all.end(), [&](const LevelData& chapter) {
      return &chapter != &all.front() && chapter.Sections.size() == drawn.Sections.size() &&
             chapter.Sections.front().Stage == drawn.Sections.front().Stage;
    });
    EXPECT_NE(found, all.end());
    EXPECT_EQ(harness.save().CurrentLevel, chapters);  // the saved value is left alone
    EXPECT_EQ(harness.save().CurrentSection, 0);
  }
}

TEST_F(LevelFlowTest, TheLastSectionWinsTheChapter) {
  harness.Boot();
  harness.Step();
  // Cuts the chapter to its first section, which makes that the last one, so a single clearing
  // ends the chapter.
  manager().CurrentLevel.Sections.resize(1);
  manager().StartSection();
  ClearSection();
  EXPECT_TRUE(manager().LevelWon);
  // The win moves the save to the next chapter and back to its first section.
  EXPECT_EQ(harness.save().CurrentLevel, 1);
  EXPECT_EQ(harness.save().CurrentSection, 0);
  const auto events = trace.events();
  EXPECT_NE(std::find(events.begin(), events.end(), "OnLevelEnd"), events.end());
}

TEST_F(LevelFlowTest, LateDeathsAfterALossDoNotWinTheChapter) {
  harness.Boot();
  harness.Step();
  manager().CurrentLevel.Sections.resize(1);
  manager().StartSection();
  // The loss comes while enemies remain, so the deaths that follow bring the count to zero in a
  // chapter already lost.
  manager().Lose();
  ClearSection();  // a batted bomb still in flight kills the last enemy
  EXPECT_FALSE(manager().LevelWon);
  EXPECT_EQ(harness.save().CurrentLevel, 0);
}

}  // namespace
}  // namespace game
