// Broken content: every fault stops the load with one line naming the file, the JSON path and
// the fault. Cases start from the shipped content and break one file, either by replacing it
// with a fixture or by changing one value inside it.
#include <map>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/content/content_loader.h"
#include "platform/storage/text_file.h"

namespace game {
namespace {

// An unreadable fixture is recorded as a failure and yields empty text, so the caller's comparison
// still runs. ASSERT_TRUE would not compile here, since it returns without a value.
std::string ReadFixture(const std::string& name) {
  engine::Result<std::string> text = engine::ReadTextFile(
      std::string(RIPOSTE_TEST_FIXTURES) + "/content/" + name, engine::ReadLimit::kContent);
  EXPECT_TRUE(text) << text.error();
  return text ? text.value() : std::string();
}

// The shipped content with some files' texts replaced.
ContentSource ShippedWith(std::map<std::string, std::string, std::less<>> replaced) {
  // The returned source owns both the folder source and the replacement texts, so it can outlive
  // this call. The map's std::less<> lets find() take the string_view without building a string.
  ContentSource shipped = FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR));
  return [shipped, replaced = std::move(replaced)](std::string_view name) {
    if (const auto it = replaced.find(name); it != replaced.end()) {
      return engine::Result<std::string>(it->second);
    }
    return shipped(name);
  };
}

// The shipped file `file` with the value at `pointer` replaced by `value` (JSON text), or
// removed when `value` is empty.
std::string ShippedFileWith(const std::string& file, const std::string& pointer,
                            const std::string& value) {
  // The ordered variant keeps the fields in the order of the file, so the rewritten text differs
  // from the shipped one only in the changed value and in layout.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(
      FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR))(file).value());
  const nlohmann::ordered_json::json_pointer at(pointer);
  // Empty text is not valid JSON, so it is free to mean removal; a JSON null would be passed as
  // "null".
  if (value.empty()) {
    // The last step of the pointer is cut off, because erasing is done on the container:
    // "/Stages/1/Chest" erases "Chest" from "/Stages/1".
    nlohmann::ordered_json& parent = document[at.parent_pointer()];
    if (parent.is_array()) {
      // In an array the last step is an index written as text: "/Themes/5" erases element 5 and
      // the later entries move down by one.
      parent.erase(std::stoul(at.back()));
    } else {
      parent.erase(at.back());
    }
  } else {
    // Indexing by pointer also creates a field that does not exist yet. That is how
    // "/Stages/0/PlayerSpto" adds a misspelt field for the unknown-field case. The value is parsed
    // in its turn, so a string needs its own quotes, as in "\"red\"".
    document[at] = nlohmann::ordered_json::parse(value);
  }
  return document.dump();
}

// Returns a marker when the load succeeds, so content that should have been refused shows up
// plainly in the comparison instead of as an empty string.
std::string LoadFault(const ContentSource& source) {
  const engine::Result<GameContent> content = LoadContent(source);
  return content ? std::string("(loaded)") : content.error();
}

// One change to one shipped file. The pointer uses slashes while the fault line uses the loader's
// path form: "/Chapters/1/SkyMaterial" is reported as $.Chapters[1].SkyMaterial. A fault about a
// missing field names the object that lacks it, so removing "/Chapters/2/Sections" is reported at
// $.Chapters[2].
struct ChangedValue {
  std::string file;
  std::string pointer;
  std::string value;  // JSON text; empty removes the value
  std::string line;   // the whole expected fault line
};

// The pointers go by position in the shipped files, so reordering or inserting entries there can
// break rows here. Removing "/Themes/5" expects that entry to be the Graveyard look, and
// "/Weapons/9" has to be the first offered weapon.
TEST(BrokenContent, EachChangedValueGivesItsOwnLine) {
  // Several rows give one field different faults, since each kind has its own message. For
  // MaxHealth, 99999999999 does not fit the integer, 200000 fits but lies outside [1, 100000], and
  // 1.5 is not an integer at all. Rows at 0 or below check the lower bounds, as Scale does with 0
  // and -1.
  const std::vector<ChangedValue> cases = {
      {"chapters.json", "/Chapters", "[]", "chapters.json: $.Chapters: needs at least 2 chapters"},
      {"chapters.json", "/Chapters/1/Sections/0/Enemies/0/Template", R"("Ninja")",
       R"(chapters.json: $.Chapters[1].Sections[0].Enemies[0].Template: no enemy template "Ninja" in enemies.json)"},
      {"chapters.json", "/Chapters/0/Sections/1/Stage", R"("Moon_1")",
       R"(chapters.json: $.Chapters[0].Sections[1].Stage: unknown StageType "Moon_1")"},
      {"chapters.json", "/Chapters/0/Sections/2/Enemies/1/SpawnTime", R"("soon")",
       "chapters.json: $.Chapters[0].Sections[2].Enemies[1].SpawnTime: expected a number, found "
       "string"},
      {"chapters.json", "/Chapters/2/Sections", "",
       R"(chapters.json: $.Chapters[2]: missing field "Sections")"},
      {"chapters.json", "/Chapters/0/Sections/3/Enemies", R"([{"Template": "Bat"}])",
       "chapters.json: $.Chapters[0].Sections[3].Enemies: a PowerUp room has no enemies"},
      {"chapters.json", "/Chapters/0/Sections/1/Enemies", "[]",
       "chapters.json: $.Chapters[0].Sections[1]: a fight section needs at least 1 enemy"},
      {"chapters.json", "/PvpArena/Sections/0/Enemies/0/Template", R"("Archer")",
       "chapters.json: $.PvpArena.Sections[0].Enemies[0].Template: a duel opponent must be a "
       "Melee enemy"},
      {"chapters.json", "/Chapters/1/SkyMaterial", R"("Moon")",
       R"(chapters.json: $.Chapters[1].SkyMaterial: no theme sky "Moon")"},
      {"stages.json", "/Stages/3/EnemySpot", "[40, 0, -2]",
       "stages.json: $.Stages[3].EnemySpot: spot lies outside the stage's floor"},
      {"stages.json", "/Stages/0/PlayerSpto", "[0, 0, 0]",
       R"(stages.json: $.Stages[0]: unknown field "PlayerSpto")"},
      {"stages.json", "/Stages/1/Chest", "",
       "stages.json: $.Stages[1]: a PowerUp stage needs its Chest"},
      {"stages.json", "/Themes/5", "", R"(stages.json: $.Themes: no look for theme "Graveyard")"},
      {"stages.json", "/Stages/4/Type", R"("Tutorial")",
       "stages.json: $.Stages[4]: Type repeats entry 0"},
      {"weapons.json", "/Weapons/9/Rare", "false",
       "weapons.json: $.Weapons[9]: the first offered weapon must be rare"},
      {"weapons.json", "/Weapons/0/Type", R"("None")",
       "weapons.json: $.Weapons[0].Type: None is not a weapon of the table"},
      {"weapons.json", "/Weapons/3/Parts/0/Size/1", "0",
       "weapons.json: $.Weapons[3].Parts[0].Size[1]: must be greater than 0"},
      {"stages.json", "/Stages/0/Props/1/Glow", "1.5",
       "stages.json: $.Stages[0].Props[1].Glow: must lie in [0, 1]"},
      {"stages.json", "/Stages/0/Props/1/Halo", "-1",
       "stages.json: $.Stages[0].Props[1].Halo: must lie in [0, 5]"},
      {"skins.json", "/PlayerSkin", R"("Giant")",
       R"(skins.json: $.PlayerSkin: unknown SkinType "Giant")"},
      {"hats.json", "/Hats/0", "",
       "hats.json: $.Hats: the None hat, worn by a new player, is missing"},
      {"attacks.json", "/Attacks/2/Positions", "[[0, 0, 0]]",
       "attacks.json: $.Attacks[2].Positions: a path needs at least 2 points"},
      {"enemies.json", "/Enemies/1/Kind", R"("Dragon")",
       R"(enemies.json: $.Enemies[1].Kind: unknown EnemyKind "Dragon")"},
      {"enemies.json", "/Enemies/1/MaxHealth", "99999999999",
       "enemies.json: $.Enemies[1].MaxHealth: integer out of range"},
      {"enemies.json", "/Enemies/1/MaxHealth", "200000",
       "enemies.json: $.Enemies[1].MaxHealth: must lie in [1, 100000]"},
      {"enemies.json", "/Enemies/1/MaxHealth", "1.5",
       "enemies.json: $.Enemies[1].MaxHealth: expected an integer, found a number"},
      {"enemies.json", "/Enemies/1/GoldDrop", "200000",
       "enemies.json: $.Enemies[1].GoldDrop: must lie in [0, 100000]"},
      {"enemies.json", "/Enemies/1/Damage", "-5",
       "enemies.json: $.Enemies[1].Damage: must lie in [0, 100000]"},
      {"enemies.json", "/Enemies/1/Scale", "0",
       "enemies.json: $.Enemies[1].Scale: must lie in [0.01, 100]"},
      {"enemies.json", "/Enemies/1/Scale", "-1",
       "enemies.json: $.Enemies[1].Scale: must lie in [0.01, 100]"},
      {"stages.json", "/Stages/0/Size/0", "1e38",
       "stages.json: $.Stages[0].Size[0]: must lie in [-1000, 1000]"},
      {"stages.json", "/Stages/0/FloorThickness", "-1",
       "stages.json: $.Stages[0].FloorThickness: must lie in [0.01, 100]"},
      {"stages.json", "/Stages/0/WallThickness", "0",
       "stages.json: $.Stages[0].WallThickness: must lie in [0.01, 100]"},
      {"costs.json", "/UpgradeCostDb/Data/0", "1e7",
       "costs.json: $.UpgradeCostDb.Data[0]: must lie in [-1000000, 1000000]"},
      {"enemies.json", "/Enemies/1/Attack", "40",
       "enemies.json: $.Enemies[1].Attack: no attack at this position in attacks.json"},
      {"enemies.json", "/Enemies/1/Weapon", R"("Chainsaw ")",
       R"(enemies.json: $.Enemies[1].Weapon: unknown WeaponType "Chainsaw ")"},
      {"powerups.json", "/PowerUps", R"([{"Type": "Healing", "Name": "HEAL", "Description": "",
          "Color": [1, 0, 0]}, {"Type": "GrowWeapon", "Name": "GROW", "Description": "",
          "Color": [1, 0, 0]}, {"Type": "Damage", "Name": "SHARPEN", "Description": "",
          "Color": [1, 0, 0]}])",
       "powerups.json: $.PowerUps: a Free selection can deal only 2 distinct cards, 3 needed"},
      {"missions.json", "/Missions/1/missionID", "7",
       "missions.json: $.Missions[1].missionID: must equal the entry's position 1"},
      {"missions.json", "/Missions/4/requirementNum", "0",
       "missions.json: $.Missions[4].requirementNum: must be greater than 0"},
      {"colors.json", "/PlayerColors/0", "[1.5, 0, 0]",
       "colors.json: $.PlayerColors[0][0]: colour channel outside [0, 1]"},
      {"colors.json", "/PlayerColors/2", R"("red")",
       "colors.json: $.PlayerColors[2]: expected a colour [r, g, b] or [r, g, b, a], found string"},
      {"costs.json", "/UpgradeCostDb/Data", "[]",
       "costs.json: $.UpgradeCostDb.Data: needs at least 1 price"},
      {"costs.json", "/CosmeticCostDb/MaxMultiplier", "-1",
       "costs.json: $.CosmeticCostDb.MaxMultiplier: must be greater than 0"},
  };
  for (const ChangedValue& c : cases) {
    // The rows share one EXPECT, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.file + " " + c.pointer);
    // Each row starts afresh from the shipped text, so changes do not add up, and the other files
    // are served as shipped.
    const std::string broken = ShippedFileWith(c.file, c.pointer, c.value);
    EXPECT_EQ(LoadFault(ShippedWith({{c.file, broken}})), c.line);
  }
}

// The fixture's text is served under the name in replaces, so the expected line names the shipped
// file and not the fixture.
struct BrokenFile {
  std::string fixture;
  std::string replaces;
  std::string line;
};

TEST(BrokenContent, EachBrokenFileGivesItsOwnLine) {
  const std::vector<BrokenFile> cases = {
      {"chapters_trailing_comma.json", "chapters.json",
       "chapters.json: $: not valid JSON: parse error at line 4, column 3: syntax error while "
       "parsing value - unexpected ']'; expected '[', '{', or a literal"},
      {"stages_truncated.json", "stages.json",
       "stages.json: $: not valid JSON: parse error at line 29, column 19: syntax error while "
       "parsing value - invalid number; expected digit after '.'"},
      {"powerups_not_an_object.json", "powerups.json",
       "powerups.json: $: expected an object, found array"},
      {"names_trailing_line_feed.txt", "names.txt",
       "names.txt: line 3: empty name (the file must not end with a line feed)"},
      {"names_empty_line.txt", "names.txt", "names.txt: line 2: empty name"},
      {"enemies_number_too_large.json", "enemies.json",
       "enemies.json: $: not readable JSON: number overflow parsing '1e400'"},
      {"names_carriage_return.txt", "names.txt",
       "names.txt: line 1: carriage return in a name (save the file with plain line feeds)"},
  };
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_EQ(LoadFault(ShippedWith({{c.replaces, ReadFixture(c.fixture)}})), c.line);
  }
}

// Some editors write every number with a decimal point.
TEST(BrokenContent, DecimalsWithoutAFractionAreIntegers) {
  // The value is parsed as a floating-point number and written back as 50.0, so the loader really
  // meets the decimal point. It accepts this because the fraction is zero, while the table above
  // has 1.5 refused for the same field.
  const engine::Result<GameContent> content = LoadContent(ShippedWith(
      {{"enemies.json", ShippedFileWith("enemies.json", "/Enemies/1/MaxHealth", "50.0")}}));
  // Ends the test on a failed load, since the next line reads the value.
  ASSERT_TRUE(content) << content.error();
  EXPECT_EQ(content.value().Enemies[1].MaxHealth, 50);
}

TEST(BrokenContent, AMissingFileIsNamed) {
  ContentSource shipped = FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR));
  // Capturing by reference is enough, because the source is used only during this LoadFault call.
  const std::string line = LoadFault([&](std::string_view name) -> engine::Result<std::string> {
    if (name == "attacks.json") return engine::Failure{"attacks.json: $: cannot be read"};
    return shipped(name);
  });
  // The source's own error text comes back unchanged; the loader adds no second file name or path
  // in front of it.
  EXPECT_EQ(line, "attacks.json: $: cannot be read");
  const std::string fromFolder =
      LoadFault(FolderSource(engine::ContentFolder("/nonexistent/content")));
  // With the whole folder missing, the first file asked for gives the fault, so this line also
  // depends on stages.json being read before the others. The words after the path are the system's
  // text for a missing file.
  EXPECT_EQ(fromFolder,
            "stages.json: $: Could not open /nonexistent/content/stages.json: No such file or "
            "directory");
}

TEST(BrokenContent, FaultLinesAreSingleLinesAndStopStartUpWithStatusThree) {
  const std::string line = LoadFault(
      ShippedWith({{"skins.json", ShippedFileWith("skins.json", "/PlayerSkin", "\"a\\nb\"")}}));
  // The JSON escape in the value decodes to a real line feed, which the loader prints as \x0a so
  // that the fault stays on one line. The expected text has to be a raw string: in an ordinary
  // literal the b would be read as a further hex digit.
  EXPECT_EQ(line, R"(skins.json: $.PlayerSkin: unknown SkinType "a\x0ab")");
  EXPECT_EQ(kContentFaultExitStatus, 3);
}

}  // namespace
}  // namespace game
