// What the player reads over a fight stays readable: nothing the interface draws over the stage
// (the menu's shortcuts between sections, the best line, damage numbers, the hit counter) covers
// the fighters' health bars or the power-ups held, and every fighter keeps a bar of its own.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/scene.h"
#include "platform/render/null_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/game_harness.h"
#include "ui/damage_text_ui.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

struct Box {
  std::string name;
  engine::UiRect rect;
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Box& box) {
  return box.name + " [" + std::to_string(static_cast<int>(box.rect.x)) + "," +
         std::to_string(static_cast<int>(box.rect.y)) + " " +
         std::to_string(static_cast<int>(box.rect.width)) + "x" +
         std::to_string(static_cast<int>(box.rect.height)) + "]";
}

engine::UiRect Bounds(const engine::Component& element) {
  return element.gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
}

// Where a centred text's lines are drawn, in window pixels (its box may be far wider).
engine::UiRect InkBounds(const engine::Text& text) {
  const engine::UiRect box = Bounds(text);
  const glm::vec3 scale = text.transform().lossyScale();
  const glm::vec2 ink = text.layout().size * glm::vec2(scale);
  return {box.x + (box.width - ink.x) / 2, box.y + (box.height - ink.y) / 2, ink.x, ink.y};
}

// Every shortcut the menu shows, and the caption under it.
std::vector<Box> ShownShortcuts(const UIPanelMenu& menu) {
  std::vector<Box> boxes;
  for (const auto* button :
       {&menu.WeaponsButton, &menu.MissionsButton, &menu.DuelsButton, &menu.SuperWeaponButton}) {
    if (!*button || !(*button)->gameObject().activeInHierarchy()) continue;
    const std::string& name = (*button)->gameObject().name();
    boxes.push_back({name, Bounds(**button)});
    for (const engine::Text* caption :
         (*button)->gameObject().GetComponentsInChildren<engine::Text>()) {
      boxes.push_back({name + "/" + caption->gameObject().name(), InkBounds(*caption)});
    }
  }
  return boxes;
}

std::vector<Box> ShownHealthbars() {
  std::vector<Box> boxes;
  for (const UIHealthbar* bar :
       engine::Engine::Current().activeScene().FindObjectsOfType<UIHealthbar>()) {
    if (!bar->Target || !bar->gameObject().activeInHierarchy()) continue;
    boxes.push_back({"bar of " + bar->Target->gameObject().name(), Bounds(*bar)});
  }
  return boxes;
}

// The icons of the power-ups held, while the strip is drawn.
std::vector<Box> ShownPowerUpIcons(const UIPanelGame& hud) {
  std::vector<Box> boxes;
  const auto* strip = hud.CurrentPowerUpUI.get();
  const auto* group = strip ? strip->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
  if (!strip || (group && group->alpha <= 0)) return boxes;
  for (const auto& icon : strip->CurrentPowerUpIcons) {
    if (icon && icon->gameObject().activeInHierarchy()) {
      boxes.push_back({icon->gameObject().name(), Bounds(*icon)});
    }
  }
  return boxes;
}

void ExpectApart(const std::vector<Box>& over, const std::vector<Box>& under) {
  for (const Box& top : over) {
    for (const Box& covered : under) {
      EXPECT_FALSE(Overlap(top.rect, covered.rect))
          << Describe(top) << " covers " << Describe(covered);
    }
  }
}

class MenuTitleTest : public ::testing::TestWithParam<glm::ivec2> {};

// A player once past the first chapter starts a new run: the best line shows under the top bar
// between the two columns of shortcuts.
TEST_P(MenuTitleTest, TheBestLineStandsClearOfTheShortcuts) {
  engine::NullRenderer screen{GetParam()};
  test_support::GameHarness harness{&screen};
  harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":20,"BestChapter":7,"BestSection":8,)"
                        R"("CurrentLevel":0,"CurrentSection":0,"Attempts":12})");
  harness.Boot();
  harness.StepSeconds(1);
  ASSERT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::MenuState);
  const engine::Text& best = *UIPanelTop::Instance()->BestText;
  ASSERT_TRUE(best.gameObject().activeInHierarchy());
  ASSERT_EQ(best.layout().lineCount, 2);  // "BEST: ..." over "TOTAL RUNS: ..."
  const std::vector<Box> shortcuts = ShownShortcuts(*UIPanelMenu::Instance());
  ASSERT_GE(shortcuts.size(), 8u);
  ExpectApart(shortcuts, {{"BestText", InkBounds(best)}});
  for (const Box& shortcut : shortcuts) {  // no caption runs off the side of the screen
    EXPECT_GE(shortcut.rect.x, 0) << Describe(shortcut);
    EXPECT_LE(shortcut.rect.x + shortcut.rect.width, static_cast<float>(GetParam().x))
        << Describe(shortcut);
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, MenuTitleTest,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1170}),
                         [](const auto& info) { return "On" + std::to_string(info.param.y); });

struct SectionStart {
  int chapter;
  int section;  // the one cleared; the next is a fight
  glm::ivec2 screen{540, 960};
};

class MenuOverStageTest : public ::testing::TestWithParam<SectionStart> {};

// A player with every shortcut earned and two power-ups held clears a section of a later chapter
// and runs on: at the next stage the menu's shortcuts stand over the fighter and the next
// section's first enemy.
TEST_P(MenuOverStageTest, TheShortcutsCoverNoHealthBarAndNoPowerUpHeldAtTheNextStage) {
  const SectionStart start = GetParam();
  engine::NullRenderer screen{start.screen};
  test_support::GameHarness harness{&screen};
  harness.WriteSaveFile(
      R"({"LaunchCount":3,"TotalLevel":20,"BestChapter":4,"Attempts":1,"CurrentPowerUps":[0,5],)"
      R"("CurrentLevel":)" +
      std::to_string(start.chapter) + R"(,"CurrentSection":)" + std::to_string(start.section) +
      "}");
  harness.Boot();
  harness.Step(3);
  GameManager& manager = GameManager::Instance();
  harness.Tap(test_support::kPlayArea);
  harness.Step();
  ASSERT_TRUE(manager.LevelStarted);
  // Each enemy falls as soon as it has come on.
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        for (EnemyController* enemy :
             harness.engine().activeScene().FindObjectsOfType<EnemyController>()) {
          if (!enemy->IsDead) enemy->TakeDamage(enemy->CurrentHealth);
        }
        return manager.CurrentSection == start.section + 1;
      },
      60));
  ASSERT_TRUE(harness.StepUntil([&] { return manager.InTransition; }, 3));
  ASSERT_TRUE(harness.StepUntil([&] { return !manager.InTransition; }, 20));
  ASSERT_TRUE(UIPanelGame::IsOpen());
  // The bars follow in the physics steps, so they join the camera's new framing a few frames
  // after it; from then until the camera has settled on the new stage.
  harness.StepSeconds(0.1);
  for (int frame = 0; frame < 180 && !HasFailure(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    harness.Step();
    ASSERT_FALSE(manager.LevelStarted);
    const std::vector<Box> shortcuts = ShownShortcuts(*UIPanelMenu::Instance());
    ASSERT_GE(shortcuts.size(), 8u);  // four buttons, each with its caption
    ExpectApart(shortcuts, ShownHealthbars());
    ExpectApart(shortcuts, ShownPowerUpIcons(*UIPanelGame::Instance()));
  }
  EXPECT_EQ(ShownHealthbars().size(), 2u);  // the fighter's and the next section's first enemy's
  harness.Tap(test_support::kPlayArea);
  harness.Step();
  ASSERT_TRUE(manager.LevelStarted);
  EXPECT_EQ(ShownPowerUpIcons(*UIPanelGame::Instance()).size(), 2u);  // back once play starts
}

INSTANTIATE_TEST_SUITE_P(Sections, MenuOverStageTest,
                         ::testing::Values(SectionStart{1, 0}, SectionStart{2, 0},
                                           SectionStart{3, 1}, SectionStart{5, 3},
                                           SectionStart{6, 6}, SectionStart{1, 0, {540, 1170}},
                                           SectionStart{6, 6, {540, 1170}}),
                         [](const auto& info) {
                           return "Chapter" + std::to_string(info.param.chapter) + "Section" +
                                  std::to_string(info.param.section) + "On" +
                                  std::to_string(info.param.screen.y);
                         });

// A blow lands on each of the first section's enemies as it comes on: its number rises from the
// enemy's health bar and fades without ever being drawn across it.
TEST(DamageNumberTest, ANumberRisesClearOfTheBarItStandsOn) {
  engine::NullRenderer screen{glm::ivec2{540, 960}};
  test_support::GameHarness harness{&screen};
  harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":20,"CurrentLevel":1,"Attempts":1})");
  harness.Boot();
  harness.Step(3);
  harness.Tap(test_support::kPlayArea);
  harness.Step();
  EnemyController* enemy = nullptr;
  ASSERT_TRUE(harness.StepUntil([&] {
    enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
    return enemy && enemy->Healthbar && enemy->Healthbar->gameObject().activeInHierarchy();
  }));
  harness.StepSeconds(0.5);  // its bar has found it
  enemy->TakeDamage(8);
  const DamageTextUI* number = harness.engine().activeScene().FindObjectOfType<DamageTextUI>();
  ASSERT_NE(number, nullptr);
  int framesShown = 0;
  while (number->gameObject().activeInHierarchy() && !HasFailure()) {
    SCOPED_TRACE("frame " + std::to_string(framesShown));
    ExpectApart({{"number", InkBounds(*number->Text)}}, {{"its bar", Bounds(*enemy->Healthbar)}});
    harness.Step();
    ++framesShown;
  }
  EXPECT_GT(framesShown, 20);  // it rose for half a second
}

// Every fighter a chapter brings gets a bar of its own from the pool, which hands its bars out
// in turn: however many enemies the longest chapter sends, the fighter's own bar is never handed
// on to one of them while the fighter still stands.
TEST(HealthbarPoolTest, TheFightersBarIsNeverHandedOnInTheLongestChapter) {
  test_support::GameHarness harness;
  harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":20,"Attempts":1})");
  harness.Boot();
  harness.Step(3);
  std::size_t mostEnemies = 0;
  for (const LevelData& chapter : harness.session().content().Tables.LevelDb.Data) {
    std::size_t enemies = 0;
    for (const Section& section : chapter.Sections) enemies += section.Enemies.size();
    mostEnemies = std::max(mostEnemies, enemies);
  }
  PlayerController& fighter = *GameManager::Instance().PlayerController;
  ASSERT_TRUE(fighter.Healthbar);
  ASSERT_EQ(fighter.Healthbar->Target.get(), &fighter.transform());
  engine::Scene& scene = harness.engine().activeScene();
  const std::size_t alreadyShown = ShownHealthbars().size();  // the fighter and the first enemy
  for (std::size_t enemy = alreadyShown - 1; enemy < mostEnemies; ++enemy) {
    engine::Transform& stand = scene.CreateObject("Enemy" + std::to_string(enemy)).transform();
    ASSERT_NE(UIPanelGame::CreateHealthbar(stand, {0, 3, 0}), nullptr);
  }
  EXPECT_EQ(fighter.Healthbar->Target.get(), &fighter.transform()) << mostEnemies << " enemies";
}

struct FightSection {
  int chapter;
  int section;
};

class HitCounterTest : public ::testing::TestWithParam<FightSection> {};

// Through the first seconds of a fight, flyers and archers included, the hit counter held on
// the screen covers no health bar.
TEST_P(HitCounterTest, TheCounterCoversNoHealthBarThroughAFight) {
  const FightSection fight = GetParam();
  engine::NullRenderer screen{glm::ivec2{540, 960}};
  test_support::GameHarness harness{&screen};
  harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":20,"Attempts":1,"CurrentLevel":)" +
                        std::to_string(fight.chapter) + R"(,"CurrentSection":)" +
                        std::to_string(fight.section) + "}");
  harness.Boot();
  harness.Step(3);
  harness.Tap(test_support::kPlayArea);
  harness.Step();
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(manager.LevelStarted);
  UIPanelGame& hud = *UIPanelGame::Instance();
  constexpr int kFrames = 600;
  for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frame % 60 == 0) {  // a hit every second keeps the counter up
      manager.HitCombo = 2 + frame / 60;
      hud.ShowHitCounter();
    }
    harness.Step();
    ExpectApart({{"HitComboText", InkBounds(*hud.HitComboText)}}, ShownHealthbars());
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, HitCounterTest,
                         ::testing::Values(FightSection{0, 2}, FightSection{1, 1},
                                           FightSection{2, 6}, FightSection{4, 5},
                                           FightSection{5, 0}),
                         [](const auto& info) {
                           return "Chapter" + std::to_string(info.param.chapter) + "Section" +
                                  std::to_string(info.param.section);
                         });

}  // namespace
}  // namespace game
