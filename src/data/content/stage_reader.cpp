// stages.json: the looks of the six themes and the stage templates.
#include <cmath>

#include "data/content/content_readers.h"

namespace game {
namespace {

// A floor or wall thinner than this lets fast bodies pass through it.
constexpr float kThinnest = 0.01f;
constexpr float kThickest = 100;

ThemeLook ReadTheme(const JsonCursor& theme) {
  theme.ExpectFields({"Theme", "Floor", "Wall", "SkyTop", "SkyBottom"});
  ThemeLook look;
  look.Theme = theme.Get<StageTheme>("Theme");
  look.Floor = theme.Get<Color>("Floor");
  look.Wall = theme.Get<Color>("Wall");
  look.SkyTop = theme.Get<Color>("SkyTop");
  look.SkyBottom = theme.Get<Color>("SkyBottom");
  return look;
}

// A spot must stand on the floor: inside its width and depth, at or above its top.
void ExpectOnFloor(const JsonCursor& stage, std::string_view key, const StageParams& params) {
  const glm::vec3 spot = stage.Get<glm::vec3>(key);
  // Both edges count as inside: a Size.x of 16 gives a limit of 8, so x = 8 passes and x = -8.5
  // fails. Height has no upper limit, not even Size.y.
  const bool inside = std::fabs(spot.x) <= params.Size.x / 2 &&
                      std::fabs(spot.z) <= params.Size.z / 2 && spot.y >= 0;
  if (!stage.failed() && !inside) stage.Field(key).Fail("spot lies outside the stage's floor");
}

// Size has to be read before the spots are checked against it. Optional fields take their
// fallbacks from the defaults in StageParams, so changing those changes what a stage file means.
StageParams ReadStage(const JsonCursor& stage) {
  stage.ExpectFields({"Type", "Theme", "Size", "FloorThickness", "LeftWall", "RightWall",
                      "WallThickness", "PlayerSpot", "EnemySpot", "EnemySpawnLeft",
                      "EnemySpawnRight", "Props", "Chest"});
  StageParams params;
  params.Type = stage.Get<StageType>("Type");
  params.Theme = stage.Get<StageTheme>("Theme");
  params.Size = stage.Get<glm::vec3>("Size");
  // Negating the whole test also rejects a NaN extent, which a plain test for <= 0 would let
  // through.
  if (!stage.failed() && !(params.Size.x > 0 && params.Size.y > 0 && params.Size.z > 0)) {
    stage.Field("Size").Fail("every extent must be greater than 0");
  }
  params.FloorThickness =
      stage.GetOrIn<float>("FloorThickness", params.FloorThickness, kThinnest, kThickest);
  params.LeftWall = stage.GetOr<bool>("LeftWall", params.LeftWall);
  params.RightWall = stage.GetOr<bool>("RightWall", params.RightWall);
  params.WallThickness =
      stage.GetOrIn<float>("WallThickness", params.WallThickness, kThinnest, kThickest);
  params.PlayerSpot = stage.Get<glm::vec3>("PlayerSpot");
  params.EnemySpot = stage.Get<glm::vec3>("EnemySpot");
  params.EnemySpawnLeft = stage.Get<glm::vec3>("EnemySpawnLeft");
  params.EnemySpawnRight = stage.Get<glm::vec3>("EnemySpawnRight");
  // Each spot is read again by its key, so a new spot field needs its name in this list to be
  // checked.
  for (const auto key : {"PlayerSpot", "EnemySpot", "EnemySpawnLeft", "EnemySpawnRight"}) {
    ExpectOnFloor(stage, key, params);
  }
  if (stage.Has("Props")) params.Props = ReadShapeParts(stage.Field("Props"));
  if (stage.Has("Chest")) params.Chest = ReadShapePart(stage.Field("Chest"));
  // After a fault Type or Chest may not reflect the file, and the rule below could then blame the
  // wrong field.
  if (stage.failed()) return params;
  // In a stage that passes, Chest holds a value exactly when Type is PowerUp.
  if (params.Type == StageType::PowerUp && !params.Chest) {
    stage.Fail("a PowerUp stage needs its Chest");
  } else if (params.Type != StageType::PowerUp && params.Chest) {
    stage.Field("Chest").Fail("only the PowerUp stage has a chest");
  }
  return params;
}

}  // namespace

void ReadStages(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Themes", "Stages"});
  const JsonCursor themes = root.Field("Themes");
  content.Themes = themes.Map(ReadTheme);
  ExpectUniqueKeys(
      themes, content.Themes, [](auto& t) { return t.Theme; }, "Theme");
  // Counts through the enumeration values 0 to 5. The first missing theme ends the loop, because
  // its fault makes root.failed() true: with only Dungeon and Castle present, the message names
  // Forest.
  for (int theme = 0; theme < EnumCount<StageTheme>() && !root.failed(); ++theme) {
    if (!content.FindTheme(static_cast<StageTheme>(theme))) {
      themes.Fail("no look for theme " + Quoted(EnumName(static_cast<StageTheme>(theme))));
    }
  }
  const JsonCursor stages = root.Field("Stages");
  content.Tables.StageDb.Data = stages.Map(ReadStage);
  // StageDb::Find returns the first row of a Type, so a second row of the same Type could never be
  // found.
  ExpectUniqueKeys(
      stages, content.Tables.StageDb.Data, [](auto& s) { return s.Type; }, "Type");
}

}  // namespace game
