#include "bot/screen_view.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "support/game_harness.h"

namespace bot {
namespace {

// The fighter stands at (140, 650); its bar floats 130 pixels over it. One enemy lies at its
// feet, another stands further off with its bar 120 pixels over it.
TEST(ScreenViewTest, EachHealthBarMakesOnlyTheBodyNearestBelowItStand) {
  struct Case {
    const char* name;
    std::optional<glm::vec2> fighter;
    std::vector<glm::vec2> bars;
    bool fallenStands;
    bool farStands;
  };
  const glm::vec2 fighter(140, 650);
  const glm::vec2 fighterBar(140, 780);
  const glm::vec2 farBar(400, 670);
  const std::vector<Case> cases = {
      {"only the fighter's bar, over the fallen one too", fighter, {fighterBar}, false, false},
      {"the fighter's and the far one's", fighter, {fighterBar, farBar}, false, true},
      {"the fighter out of view: its bar is the fallen one's",
       std::nullopt,
       {fighterBar},
       true,
       false},
      {"no bars", fighter, {}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<SeenEnemy> enemies = {{{"Swordsman", {186, 548}}, std::nullopt, false},
                                      {{"Archer", {403, 547}}, std::nullopt, false}};
    MarkStanding(c.fighter, c.bars, enemies);
    EXPECT_EQ(enemies[0].standing, c.fallenStands) << c.name;
    EXPECT_EQ(enemies[1].standing, c.farStands) << c.name;
  }
}

// An arrow is drawn as a shaft with a head: the eye sees one missile, not two.
TEST(ScreenViewTest, AnArrowWithItsHeadIsOneMissile) {
  test_support::GameHarness harness;
  harness.Boot();
  harness.Step(3);
  engine::Scene& scene = harness.engine().activeScene();
  const engine::GameObject* fighter = scene.FindWithTag("Player");
  ASSERT_NE(fighter, nullptr);
  engine::GameObject& arrow = scene.CreateObject("Arrow");
  arrow.transform().SetPosition(fighter->transform().position() + glm::vec3(1, 1, 0));
  engine::GameObject& head = scene.CreateObject("Arrowhead", &arrow.transform());
  head.transform().SetLocalPosition(glm::vec3(0, 0, 0.45f));
  const ScreenView view = LookAt(harness.engine(), false);
  ASSERT_EQ(view.missiles.size(), 1u);
  EXPECT_EQ(view.missiles[0].name, "Arrow");
}

}  // namespace
}  // namespace bot
