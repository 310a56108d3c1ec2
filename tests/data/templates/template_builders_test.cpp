#include "data/templates/template_builders.h"

#include <gtest/gtest.h>

#include "data/content/content_loader.h"

namespace game {
namespace {

const GameContent& Shipped() {
  static const GameContent content =
      LoadContent(FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR))).value();
  return content;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TemplateBuildersTest : public testing::Test {
 protected:
  engine::Scene templates_{"Templates", engine::Scene::Kind::Templates};
};

TEST_F(TemplateBuildersTest, EveryShippedTemplateBuilds) {
  for (const auto& stage : Shipped().Tables.StageDb.Data) {
    BuildStage(stage, *Shipped().FindTheme(stage.Theme), templates_);
  }
  for (const auto& weapon : Shipped().Tables.WeaponDb.Data) BuildWeapon(weapon, templates_);
  for (const auto& skin : Shipped().Tables.SkinDb.Data) BuildSkin(skin, templates_);
  for (const auto& hat : Shipped().Tables.CosmeticDb.Data) BuildHat(hat, templates_);
  EXPECT_EQ(templates_.Roots().size(), 23u + 15u + 7u + 8u);
}

TEST_F(TemplateBuildersTest, AStageTurnedAsTheLevelFlowTurnsItPutsItsSpotsWhereAuthored) {
  const StageParams& params = *Shipped().Tables.StageDb.Find(StageType::PowerUp);
  StageData& stage = BuildStage(params, Shipped().Themes[0], templates_);
  stage.transform().Rotate(glm::vec3(0, -90, 0));
  ASSERT_TRUE(stage.PlayerSpot && stage.EnemySpot && stage.EnemySpawnLeft &&
              stage.EnemySpawnRight && stage.Mesh && stage.LeftWall && stage.RightWall);
  ExpectNear(stage.PlayerSpot->position(), params.PlayerSpot);
  ExpectNear(stage.EnemySpot->position(), params.EnemySpot);
  ExpectNear(stage.EnemySpawnLeft->position(), params.EnemySpawnLeft);
  ExpectNear(stage.EnemySpawnRight->position(), params.EnemySpawnRight);
  EXPECT_LT(stage.LeftWall->transform().position().x, stage.RightWall->transform().position().x);
  engine::Transform& chest = stage.transform().child(0);
  EXPECT_EQ(chest.gameObject().name(), "Chest");
  ExpectNear(chest.position(), params.Chest->Offset);
  EXPECT_EQ(stage.Mesh->name(), "Mesh");
  EXPECT_EQ(stage.MeshSize.x, params.Size.x);
}

TEST_F(TemplateBuildersTest, MissingWallsStayEmpty) {
  StageParams params = *Shipped().Tables.StageDb.Find(StageType::Col_1);
  params.LeftWall = false;
  const StageData& stage = BuildStage(params, Shipped().Themes[4], templates_);
  EXPECT_FALSE(stage.LeftWall);
  EXPECT_TRUE(stage.RightWall);
}

TEST_F(TemplateBuildersTest, AWeaponHasItsTipAtItsReach) {
  const WeaponParams& params = *Shipped().Tables.WeaponDb.Find(WeaponType::Katana);
  const WeaponData& weapon = BuildWeapon(params, templates_);
  ASSERT_TRUE(weapon.Tip);
  EXPECT_EQ(weapon.Tip->gameObject().name(), "Tip");
  ExpectNear(weapon.Tip->localPosition(), glm::vec3(0, params.Reach, 0));
  EXPECT_TRUE(weapon.Rare);
  EXPECT_EQ(weapon.gameObject().name(), "Katana");
}

TEST_F(TemplateBuildersTest, ABodyNamesItsBones) {
  const SkinData& skin = BuildSkin(*Shipped().Tables.SkinDb.Find(SkinType::Brute), templates_);
  ASSERT_EQ(skin.IKBones.size(), 4u);
  ASSERT_EQ(skin.LegBones.size(), 4u);
  EXPECT_EQ(skin.IKBones.back()->gameObject().name(), "Hand");
  EXPECT_EQ(skin.LegBones[1]->gameObject().name(), "LeftShin");
  EXPECT_EQ(skin.LegBones[3]->gameObject().name(), "RightShin");
  EXPECT_EQ(skin.WeaponSlot->parent(), skin.IKBones.back().get());
  EXPECT_EQ(skin.Head->gameObject().name(), "Head");
  EXPECT_EQ(skin.Pelvis->gameObject().name(), "Pelvis");
  EXPECT_FALSE(skin.Armor->activeSelf());
  EXPECT_GT(skin.Head->position().y, skin.Pelvis->position().y);
}

TEST_F(TemplateBuildersTest, TheNoneHatIsAnEmptyTemplate) {
  const HatData& hat = BuildHat(*Shipped().Tables.CosmeticDb.Find(HatTypes::None), templates_);
  EXPECT_EQ(hat.transform().childCount(), 0);
  EXPECT_EQ(hat.Type, HatTypes::None);
}

}  // namespace
}  // namespace game
