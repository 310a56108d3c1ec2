// Enemies must never be mistaken for the fighter, whatever body colour the player picked, nor
// for a body lit by the white flash of a hit: every enemy's authored colour is checked against
// every colour of the player's palette and against the flash the hit routine really shows.
#include <gtest/gtest.h>

#include "combat/body_parts.h"
#include "combat_fixture.h"
#include "support/colour_science.h"

namespace game {
namespace {

using test_support::ColourDifference;
using test_support::ShippedContent;

// Past this difference two bodies read as different shades or hues at fight distance; the blue
// the game once gave its Pirate (about 21 from the default fighter blue) read as the player's.
constexpr float kFromPlayerColour = 28;
// A pale body hit-flashed is hard to tell from a pale body; the flash needs a wider margin.
constexpr float kFromHitFlash = 38;

class FlashOwner : public engine::Component {};

class EnemyColoursTest : public test_support::CombatScene {
 protected:
  glm::vec3 HitFlashColour() {
    Load();
    engine::GameObject& body = engine::CreateGameObject("Body");
    auto& skin = body.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kSphere,
                                                         glm::vec3(1), glm::vec4(0.5f));
    body.AddComponent<FlashOwner>().StartRoutine(DamageFlash({skin}));
    Frames(1);
    return skin.material.emission();
  }
};

TEST_F(EnemyColoursTest, EveryEnemyStandsApartFromEveryPlayerColourAndTheHitFlash) {
  const glm::vec3 flash = HitFlashColour();
  ASSERT_GT(flash.r + flash.g + flash.b, 0.0f) << "the hit routine showed no flash to compare";
  const auto& palette = ShippedContent().Tables.PlayerColorDb.Data;
  ASSERT_FALSE(palette.empty());
  for (const EnemyParams& enemy : ShippedContent().Enemies) {
    const glm::vec3 body(enemy.Color);
    for (std::size_t index = 0; index < palette.size(); ++index) {
      EXPECT_GE(ColourDifference(body, glm::vec3(palette[index])), kFromPlayerColour)
          << enemy.Name << " looks like the player's colour " << index;
    }
    EXPECT_GE(ColourDifference(body, glm::min(flash, glm::vec3(1))), kFromHitFlash)
        << enemy.Name << " looks like a body in the hit flash";
  }
}

}  // namespace
}  // namespace game
