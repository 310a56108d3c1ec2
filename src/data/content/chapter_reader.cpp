// chapters.json: the chapter list and the duel arena.
#include "data/content/content_readers.h"

namespace game {
namespace {

// The level flow draws "any chapter but the first" once the list is finished, so one chapter
// would leave nothing to draw from.
constexpr std::size_t kFewestChapters = 2;

EnemyData ReadScheduledEnemy(const JsonCursor& entry, const GameContent& content) {
  entry.ExpectFields({"Template", "SpawnTime", "SpawnArea"});
  EnemyData data;
  data.Template = entry.Get<std::string>("Template");
  // Looked up while reading, so the enemy templates must already be in `content` when the chapters
  // are read.
  if (!entry.failed() && !content.FindEnemy(data.Template)) {
    entry.Field("Template")
        .Fail("no enemy template " + Quoted(data.Template) + " in " +
              std::string(ContentFileNames::kEnemies));
  }
  data.SpawnTime = entry.GetOrIn<float>("SpawnTime", data.SpawnTime, 0, kLargestContentReal);
  if (!entry.failed() && data.SpawnTime < 0) entry.Field("SpawnTime").Fail("must not be negative");
  data.SpawnArea = entry.GetOr<SpawnArea>("SpawnArea", data.SpawnArea);
  return data;
}

Section ReadSection(const JsonCursor& section, const GameContent& content) {
  section.ExpectFields({"Stage", "Enemies"});
  Section data;
  data.Stage = section.Get<StageType>("Stage");
  // The stages, too, must be in `content` before the chapters, or every section would fail here.
  if (!section.failed() && !content.Tables.StageDb.Find(data.Stage)) {
    section.Field("Stage").Fail("no stage " + Quoted(EnumName(data.Stage)) + " in " +
                                std::string(ContentFileNames::kStages));
  }
  // Leaving the field out means the same as an empty list: right for a PowerUp room, refused below
  // for a fight.
  if (section.Has("Enemies")) {
    data.Enemies = section.Field("Enemies").Map(
        [&](const JsonCursor& entry) { return ReadScheduledEnemy(entry, content); });
  }
  // After a fault Stage and Enemies may still hold defaults, and the rules below would judge
  // values that the file never gave.
  if (section.failed()) return data;
  if (data.Stage == StageType::PowerUp && !data.Enemies.empty()) {
    section.Field("Enemies").Fail("a PowerUp room has no enemies");
  } else if (data.Stage != StageType::PowerUp && data.Enemies.empty()) {
    section.Fail("a fight section needs at least 1 enemy");
  }
  return data;
}

// Reads a chapter of the list and the duel arena alike, so a rule added here binds both.
LevelData ReadChapter(const JsonCursor& chapter, const GameContent& content) {
  chapter.ExpectFields({"SkyMaterial", "Sections"});
  LevelData level;
  level.SkyMaterial = chapter.GetOr<std::string>("SkyMaterial", "");
  // An empty or absent sky name is accepted as it is; any other must be the name of a StageTheme.
  if (!chapter.failed() && !level.SkyMaterial.empty() &&
      !ParseEnum<StageTheme>(level.SkyMaterial)) {
    chapter.Field("SkyMaterial").Fail("no theme sky " + Quoted(level.SkyMaterial));
  }
  const JsonCursor sections = chapter.Field("Sections");
  level.Sections = sections.Map([&](const JsonCursor& s) { return ReadSection(s, content); });
  if (!chapter.failed() && level.Sections.empty()) sections.Fail("needs at least 1 section");
  return level;
}

// Every duel opponent is a melee enemy dressed as the drawn opponent.
void ExpectMeleeOnly(const JsonCursor& arena, const LevelData& level, const GameContent& content) {
  // Goes by index so that the fault can be placed on the exact field: for the third enemy of the
  // second section the path is Sections, 1, Enemies, 2, Template.
  for (std::size_t s = 0; s < level.Sections.size() && !arena.failed(); ++s) {
    const auto& enemies = level.Sections[s].Enemies;
    for (std::size_t e = 0; e < enemies.size(); ++e) {
      const EnemyParams* enemy = content.FindEnemy(enemies[e].Template);
      // A null here is an unknown template, which ReadScheduledEnemy has already reported, so it
      // is passed over and not called a wrong kind.
      if (enemy && enemy->kind() != EnemyKind::Melee) {
        arena.Field("Sections")
            .Element(s)
            .Field("Enemies")
            .Element(e)
            .Field("Template")
            .Fail("a duel opponent must be a Melee enemy");
        // Leaves both loops, so one wrong opponent is reported at a time.
        return;
      }
    }
  }
}

}  // namespace

// Runs after the enemies and stages have been read into `content`, since each section is checked
// against them as it is read.
void ReadChapters(const JsonCursor& root, GameContent& content) {
  root.ExpectFields({"Chapters", "PvpArena"});
  const JsonCursor chapters = root.Field("Chapters");
  content.Tables.LevelDb.Data =
      chapters.Map([&](const JsonCursor& c) { return ReadChapter(c, content); });
  // The count is judged only if nothing has failed so far, because a list cut short by a fault
  // would look like one with too few chapters.
  if (!root.failed() && content.Tables.LevelDb.Data.size() < kFewestChapters) {
    chapters.Fail("needs at least " + std::to_string(kFewestChapters) + " chapters");
  }
  const JsonCursor arena = root.Field("PvpArena");
  content.PvpArena = ReadChapter(arena, content);
  // Comes on top of ReadChapter's own rules: the arena also needs a section, and its fight
  // sections need enemies, before their kind matters.
  ExpectMeleeOnly(arena, content.PvpArena, content);
}

}  // namespace game
