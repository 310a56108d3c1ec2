// The content files of the repository: they load, and they make a full, fair game.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "data/content/content_loader.h"

namespace game {
namespace {

// Loads the content on the first call and gives each later call the same object. A failed load
// adds a failure on every call, so each test that uses the content reports the loader's error, and
// the empty content returned then is still a valid reference.
const GameContent& ShippedContent() {
  static const engine::Result<GameContent> content =
      LoadContent(FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR)));
  if (!content) ADD_FAILURE() << content.error();
  static const GameContent empty;
  return content ? content.value() : empty;
}

template <NamedEnum E, class Rows>
void ExpectEveryType(const Rows& rows) {
  // The set drops repeated types, so two rows of one type cannot make up for a missing one.
  // SkinType declares 7 values: seven rows with one type twice give 6 and fail.
  std::set<E> types;
  for (const auto& row : rows) types.insert(row.Type);
  EXPECT_EQ(static_cast<int>(types.size()), EnumCount<E>()) << EnumNames<E>::kTypeName;
}

TEST(ShippedContent, LoadsAndValidates) {
  const engine::Result<GameContent> content =
      LoadContent(FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR)));
  ASSERT_TRUE(content.ok()) << content.error();
}

TEST(ShippedContent, EveryTableIsComplete) {
  const DataTables& db = ShippedContent().Tables;
  ExpectEveryType<StageType>(db.StageDb.Data);
  ExpectEveryType<SkinType>(db.SkinDb.Data);
  ExpectEveryType<HatTypes>(db.CosmeticDb.Data);
  ExpectEveryType<PowerUpTypes>(db.PowerUpDb.Data);
  EXPECT_EQ(db.WeaponDb.Data.size(), 15u);  // every weapon but None
  EXPECT_EQ(ShippedContent().Themes.size(), static_cast<std::size_t>(EnumCount<StageTheme>()));
  EXPECT_GE(db.AttackDb.Data.size(), 8u);
  EXPECT_GE(ShippedContent().Missions.size(), 18u);
  EXPECT_GE(db.PlayerColorDb.Data.size(), 8u);
  // An assertion, because the next line dereferences the pointer.
  ASSERT_NE(db.StageDb.Find(StageType::PowerUp), nullptr);
  EXPECT_TRUE(db.StageDb.Find(StageType::PowerUp)->Chest.has_value());
}

TEST(ShippedContent, ChaptersGrowAndStartWithTheTutorial) {
  const auto& chapters = ShippedContent().Tables.LevelDb.Data;
  ASSERT_GE(chapters.size(), 6u);
  EXPECT_EQ(chapters[0].Sections.front().Stage, StageType::Tutorial);
  // Starting at zero makes the first chapter need some enemy health too.
  int previousHealth = 0;
  for (std::size_t c = 0; c < chapters.size(); ++c) {
    SCOPED_TRACE("chapter " + std::to_string(c));
    const auto& sections = chapters[c].Sections;
    EXPECT_GE(sections.size(), 5u);
    EXPECT_LE(sections.size(), 9u);
    const bool hasRoom = std::ranges::any_of(
        sections, [](const Section& s) { return s.Stage == StageType::PowerUp; });
    EXPECT_TRUE(hasRoom);
    // Authored health to get through, before the game's own per-chapter scaling.
    int health = 0;
    for (const Section& s : sections) {
      // Each spawn counts, also when a template is sent again: two spawns of an enemy with 10
      // health add 20.
      for (const EnemyData& e : s.Enemies)
        health += ShippedContent().FindEnemy(e.Template)->MaxHealth;
    }
    EXPECT_GT(health, previousHealth) << "each chapter is harder than the last";
    previousHealth = health;
  }
}

TEST(ShippedContent, EveryEnemyKindAppears) {
  // Four kinds are declared, so the set must reach four over all chapters together. The duel arena
  // is not walked here.
  std::set<EnemyKind> kinds;
  for (const auto& chapter : ShippedContent().Tables.LevelDb.Data) {
    for (const auto& section : chapter.Sections) {
      for (const auto& enemy : section.Enemies) {
        kinds.insert(ShippedContent().FindEnemy(enemy.Template)->kind());
      }
    }
  }
  EXPECT_EQ(static_cast<int>(kinds.size()), EnumCount<EnemyKind>());
}

TEST(ShippedContent, TheDuelArenaHasOneMeleeOpponent) {
  const LevelData& arena = ShippedContent().PvpArena;
  // Asserted, since the lines below index the first section and then its first enemy.
  ASSERT_EQ(arena.Sections.size(), 1u);
  EXPECT_EQ(arena.Sections[0].Stage, StageType::PVP);
  ASSERT_EQ(arena.Sections[0].Enemies.size(), 1u);
  EXPECT_EQ(ShippedContent().FindEnemy(arena.Sections[0].Enemies[0].Template)->kind(),
            EnemyKind::Melee);
}

TEST(ShippedContent, OpponentNamesAreManyAndClean) {
  // A copy, because ParseData fills the list in place and the shared content is const.
  NameDb names = ShippedContent().Tables.NameDb;
  names.ParseData();
  EXPECT_GE(names.Data.size(), 200u);
  // Equal sizes mean that no name occurs twice.
  const std::set<std::string> distinct(names.Data.begin(), names.Data.end());
  EXPECT_EQ(distinct.size(), names.Data.size());
}

}  // namespace
}  // namespace game
