// Every fighter must stand out against the scenery right behind it, in every section of every
// chapter: the player in any colour of the palette and each enemy the section sends, both seen
// through the chapter's fog from as far as the camera ever frames a fight.
#include <algorithm>

#include <gtest/gtest.h>

#include "data/enum_names.h"
#include "data/templates/stage_backdrop.h"
#include "data/templates/theme_sky.h"
#include "support/colour_science.h"
#include "support/shipped_content.h"

namespace game {
namespace {

using test_support::ColourDifference;
using test_support::ContrastRatio;
using test_support::ShippedContent;

// The camera frames a fight from at most about 120 units away, when it backs off to show a wide
// group; a margin on top. The scenery behind stands a few units further back.
constexpr float kFightDistance = 130;
constexpr float kSceneryBehind = 4;
// A fighter reads against what is behind it by brightness or by hue: either suffices.
constexpr float kMinContrastRatio = 1.5f;
constexpr float kMinColourDifference = 30;

// As the shaders blend fog: smoothly from its start to its end distance.
glm::vec3 ThroughFog(glm::vec3 colour, const engine::Lighting& fog, float distance) {
  const float t = std::clamp((distance - fog.fogStart) / (fog.fogEnd - fog.fogStart), 0.0f, 1.0f);
  return glm::mix(colour, fog.fogColor, t * t * (3 - 2 * t));
}

struct Fighter {
  std::string name;
  glm::vec3 colour;
};

std::vector<Fighter> FightersOf(const Section& section) {
  std::vector<Fighter> fighters;
  const auto& palette = ShippedContent().Tables.PlayerColorDb.Data;
  for (std::size_t index = 0; index < palette.size(); ++index) {
    fighters.push_back({"the player in colour " + std::to_string(index), palette[index]});
  }
  for (const EnemyData& spawn : section.Enemies) {
    const EnemyParams* enemy = ShippedContent().FindEnemy(spawn.Template);
    if (enemy) fighters.push_back({spawn.Template, enemy->Color});
  }
  return fighters;
}

void ExpectFightersStandOut(const LevelData& chapter, const std::string& where) {
  const std::optional<StageTheme> skyTheme = ParseEnum<StageTheme>(chapter.SkyMaterial);
  ASSERT_TRUE(skyTheme) << where;
  engine::RenderSettings sky;
  ApplySky(*ShippedContent().FindTheme(*skyTheme), sky);
  for (const Section& section : chapter.Sections) {
    const StageParams& stage = *ShippedContent().Tables.StageDb.Find(section.Stage);
    const glm::vec3 behind = ThroughFog(BehindTheFighters(*ShippedContent().FindTheme(stage.Theme)),
                                        sky.lighting, kFightDistance + kSceneryBehind);
    for (const Fighter& fighter : FightersOf(section)) {
      const glm::vec3 seen = ThroughFog(fighter.colour, sky.lighting, kFightDistance);
      const float ratio = ContrastRatio(seen, behind);
      const float difference = ColourDifference(seen, behind);
      EXPECT_TRUE(ratio >= kMinContrastRatio || difference >= kMinColourDifference)
          << fighter.name << " fades into " << EnumName(stage.Type) << " in " << where
          << ": contrast " << ratio << ", colour difference " << difference;
    }
  }
}

TEST(FightContrastTest, EveryFighterStandsOutInEverySectionOfEveryChapter) {
  const auto& chapters = ShippedContent().Tables.LevelDb.Data;
  ASSERT_FALSE(chapters.empty());
  for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
    ExpectFightersStandOut(chapters[chapter], "chapter " + std::to_string(chapter));
  }
  ExpectFightersStandOut(ShippedContent().PvpArena, "the duel arena");
}

}  // namespace
}  // namespace game
