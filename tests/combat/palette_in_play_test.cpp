// The colour-blind palette, chosen in the settings, on the stage: bars, sparks and archers.
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hit_effect.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "support/game_harness.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

using test_support::GameHarness;

// The forest chapter's first section: a swordsman, and an archer three seconds in.
constexpr const char* kForestRecord =
    R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":4,"BestChapter":1})";

// Runs the whole game from a save record. Both pointers stay null until Boot has found the fighter
// and an enemy, so a test must call Boot before it touches either.
class PaletteInPlayTest : public ::testing::Test {
 protected:
  // The record is written before harness.Boot() so that the game starts from it. Three frames then
  // pass before the fighter and enemy are looked up.
  void Boot(const char* record) {
    harness.WriteSaveFile(record);
    harness.Boot();
    harness.Step(3);
    fighter = GameManager::Instance().PlayerController.get();
    enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
    ASSERT_NE(fighter, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(fighter->Healthbar && enemy->Healthbar);
  }
  // Goes through the settings panel as a player would. The palette button is a toggle, so a second
  // call puts the first colours back. The two frames at the end come before any test reads a
  // colour.
  void PressPalette() {
    ASSERT_TRUE(harness.ClickButton("SettingsButton"));
    ASSERT_TRUE(harness.ClickButton("COLOUR-BLIND PALETTEButton"));
    ASSERT_TRUE(harness.ClickButton("OkButton"));
    harness.Step(2);
  }
  // Expected colours come from the palette lookup with the option switched on, so these tests hold
  // no colour values of their own.
  static const ThreatPalette& Palette() {
    return *ChosenThreatPalette({.ColourBlindPalette = true});
  }
  // The outline belongs to the Image on the fill's parent, the track behind it, not to the fill
  // itself.
  static float TrackOutline(const UIHealthbar& bar) {
    return bar.HealthFill->transform()
        .parent()
        ->gameObject()
        .GetComponent<engine::Image>()
        ->outlineWidth;
  }
  // The debris colour and size of the hit bursts playing now.
  std::vector<std::pair<Color, float>> PlayingSparks() {
    std::vector<std::pair<Color, float>> sparks;
    for (HitEffect* effect : harness.engine().activeScene().FindObjectsOfType<HitEffect>()) {
      // Effects that are in the scene but not playing are skipped, so an idle one can't pass for a
      // fresh burst.
      if (effect->DebriParticles->isPlaying()) {
        sparks.emplace_back(effect->DebriParticles->main.startColor,
                            effect->DebriParticles->main.startSize);
      }
    }
    return sparks;
  }

  GameHarness harness;
  PlayerController* fighter = nullptr;
  EnemyController* enemy = nullptr;
};

TEST_F(PaletteInPlayTest, ThePressRecoloursTheBarsOnStageAndASecondPressRestoresThem) {
  Boot(kForestRecord);
  // The enemy's colour before the press is the reference for both bars after the second press, so
  // this also holds the two bars to one shared authored fill.
  const Color authored = enemy->Healthbar->HealthFill->color;
  PressPalette();
  EXPECT_EQ(fighter->Healthbar->HealthFill->color, Palette().fighterBar.fill);
  EXPECT_EQ(enemy->Healthbar->HealthFill->color, Palette().enemyBar.fill);
  // The palette tells the bars apart by more than colour: the fighter's track gains an outline
  // while the enemy's stays at zero width.
  EXPECT_GT(TrackOutline(*fighter->Healthbar), 0);
  EXPECT_EQ(TrackOutline(*enemy->Healthbar), 0);
  PressPalette();
  EXPECT_EQ(fighter->Healthbar->HealthFill->color, authored);
  EXPECT_EQ(enemy->Healthbar->HealthFill->color, authored);
  EXPECT_EQ(TrackOutline(*fighter->Healthbar), 0);
}

TEST_F(PaletteInPlayTest, ArchersComingOnStageWearThePalettesArcherColour) {
  Boot(kForestRecord);
  PressPalette();
  harness.Tap(test_support::kPlayArea);
  // The archer is not on stage when the palette is chosen, so it has to pick up the colour as it
  // arrives rather than be recoloured by the press.
  ASSERT_TRUE(harness.StepUntil(
      [&] { return harness.engine().activeScene().FindObjectOfType<EnemyArcher>() != nullptr; },
      10));
  const EnemyArcher& archer = *harness.engine().activeScene().FindObjectOfType<EnemyArcher>();
  // With no renderers the loop below would check nothing and still pass.
  ASSERT_FALSE(archer.Renderer.empty());
  for (const auto& renderer : archer.Renderer) {
    if (renderer) {
      EXPECT_EQ(renderer->material.baseColor, Palette().archerSkin);
    }
  }
}

TEST_F(PaletteInPlayTest, SparksTakeTheStruckSidesColourAndTheFighterBurstsLarger) {
  Boot(kForestRecord);
  PressPalette();
  harness.Tap(test_support::kPlayArea);
  // The health is noted before the swinging starts, so any drop below it marks a hit landed by the
  // fighter.
  const int enemyHealth = enemy->CurrentHealth;
  ASSERT_TRUE(
      test_support::SwingUntil(harness, [&] { return enemy->CurrentHealth < enemyHealth; }));
  const auto enemySparks = PlayingSparks();
  ASSERT_FALSE(enemySparks.empty());
  EXPECT_EQ(enemySparks.back().first, Palette().enemyStruck.colour);

  // Standing still, the fighter is struck by the swordsman's blade or an arrow.
  std::optional<std::pair<Color, float>> fighterSpark;
  // An enemy burst may still be playing while the fighter is struck. A spark of any other colour
  // is therefore taken as the fighter's, and its exact colour is checked afterwards.
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        for (const auto& spark : PlayingSparks()) {
          if (spark.first != Palette().enemyStruck.colour) fighterSpark = spark;
        }
        return fighterSpark.has_value();
      },
      40));
  EXPECT_EQ(fighterSpark->first, Palette().fighterStruck.colour);
  // The second value of each pair is the start size, so the two sides differ in size as well as in
  // colour.
  EXPECT_GT(fighterSpark->second, enemySparks.back().second);
}

}  // namespace
}  // namespace game
