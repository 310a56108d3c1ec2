// What each template is made of, read on the dormant templates themselves.
#include "data/templates/template_builders.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "data/templates/shape_parts.h"
#include "platform/anim/animator.h"
#include "platform/physics/joint.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/render/blob_shadow.h"
#include "support/shipped_content.h"

namespace game {
namespace {

using test_support::ShippedContent;

// Positions that went through rotations are not exact, so each axis may be off by 0.0001. Three
// separate expectations show which axis differs.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// GoogleTest makes a new fixture for each test, so every test starts with an empty template scene
// and the templates of one never count in another.
class TemplateBuildersTest : public ::testing::Test {
 protected:
  // Builds another stage on each call, even for a type built before, so a test that counts the
  // roots may call it only once per type.
  StageData& Stage(StageType type) {
    const StageParams& params = *ShippedContent().Tables.StageDb.Find(type);
    return BuildStage(params, *ShippedContent().FindTheme(params.Theme), templates_);
  }

  engine::Scene templates_{"Templates", engine::Scene::Kind::Templates};
};

TEST_F(TemplateBuildersTest, EveryShippedTemplateBuildsDrawnAndCheap) {
  for (const auto& stage : ShippedContent().Tables.StageDb.Data) {
    const StageData& built = Stage(stage.Type);
    const auto parts = built.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    // Both limits are inclusive: 10 and 60 renderers still pass.
    EXPECT_GE(parts.size(), 10u) << EnumName(stage.Type);
    EXPECT_LE(parts.size(), 60u) << EnumName(stage.Type) << " is too costly to draw";
  }
  for (const auto& weapon : ShippedContent().Tables.WeaponDb.Data) {
    const WeaponData& built = BuildWeapon(weapon, templates_);
    // Each authored part gives one renderer, so the tip and the collider must not bring any of
    // their own.
    EXPECT_EQ(built.gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(),
              weapon.Parts.size());
  }
  for (const auto& skin : ShippedContent().Tables.SkinDb.Data) BuildSkin(skin, templates_);
  for (const auto& hat : ShippedContent().Tables.CosmeticDb.Data) BuildHat(hat, templates_);
  BuildWeapon(ShippedContent().SuperWeapon, templates_);
  // 23 stages, 15 weapons, 7 skins, 8 hats and the super weapon, which is kept outside the weapon
  // table, make 54. Each build adds exactly one root; a part left without a parent would raise the
  // count.
  EXPECT_EQ(templates_.Roots().size(), 23u + 15u + 7u + 8u + 1u);
}

// The level flow instantiates a stage with no rotation, turns it by -90 about the vertical
// axis, and places it by the floor's bounds.
TEST_F(TemplateBuildersTest, AStageTurnedAsTheLevelFlowTurnsItHasItsPlayLayout) {
  for (const StageParams& params : ShippedContent().Tables.StageDb.Data) {
    SCOPED_TRACE(EnumName(params.Type));
    StageData& stage = Stage(params.Type);
    ASSERT_TRUE(stage.PlayerSpot && stage.EnemySpot && stage.EnemySpawnLeft &&
                stage.EnemySpawnRight && stage.Mesh);
    // The template's bounds read as in play, before and after the flow's turn.
    const engine::Bounds asTemplate = stage.Mesh->bounds();
    // The authored width runs along x as seen in play, so the template has to read that way before
    // anything turns it.
    EXPECT_NEAR(asTemplate.size().x, params.Size.x, 1e-4f);
    // The identity rotation, written with w first, replaces any turn the template carries. The -90
    // then starts from zero as in the flow, and the bounds must come out as they were.
    stage.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    stage.transform().Rotate({0, -90, 0});
    const engine::Bounds placed = stage.Mesh->bounds();
    ExpectNear(placed.center, asTemplate.center);
    ExpectNear(placed.extents, asTemplate.extents);
    EXPECT_NEAR(placed.max().y, 0, 1e-4f) << "the floor's top is the stage's ground";

    // The spots are compared after the turn, so their authored coordinates are those of play and
    // not the stage's local ones.
    ExpectNear(stage.PlayerSpot->position(), params.PlayerSpot);
    ExpectNear(stage.EnemySpot->position(), params.EnemySpot);
    ExpectNear(stage.EnemySpawnLeft->position(), params.EnemySpawnLeft);
    ExpectNear(stage.EnemySpawnRight->position(), params.EnemySpawnRight);
    // Strict limits: a spot exactly on the floor's edge fails, since whoever is placed there needs
    // ground on both sides.
    for (const auto& spot :
         {stage.PlayerSpot, stage.EnemySpot, stage.EnemySpawnLeft, stage.EnemySpawnRight}) {
      EXPECT_GT(spot->position().x, placed.min().x);
      EXPECT_LT(spot->position().x, placed.max().x);
    }
    EXPECT_LT(stage.PlayerSpot->position().x, stage.EnemySpot->position().x)
        << "the fighter comes from the left";
    ASSERT_TRUE(stage.LeftWall && stage.RightWall);
    // Each wall's position lies beyond its end of the floor, so it takes no place between the
    // spots checked above.
    EXPECT_LT(stage.LeftWall->transform().position().x, placed.min().x);
    EXPECT_GT(stage.RightWall->transform().position().x, placed.max().x);
    for (const auto& wall : {stage.LeftWall, stage.RightWall}) {
      EXPECT_NE(wall->GetComponent<engine::BoxCollider>(), nullptr);
    }
    EXPECT_NE(stage.Mesh->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(stage.Mesh->receivesBlobShadows);
  }
}

TEST_F(TemplateBuildersTest, ThePowerUpStagesChestIsItsFirstChildAndOpens) {
  const StageParams& params = *ShippedContent().Tables.StageDb.Find(StageType::PowerUp);
  StageData& stage = Stage(StageType::PowerUp);
  // Taken by index, so the chest has to be added before the rest of the stage. A stage without a
  // chest has its layout in that place, as the end of this test checks.
  engine::Transform& chest = stage.transform().child(0);
  EXPECT_EQ(chest.gameObject().name(), "Chest");
  ExpectNear(chest.position(), params.Chest->Offset);
  const auto* animator = chest.gameObject().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->states, std::vector<std::string>{"Open"});
  // "Open" turns the lid about its hinge: the lid must be there by that name, up at the back.
  engine::Transform* lid = nullptr;
  // Only direct children are looked at, so a lid nested deeper leaves the pointer null and fails
  // the assertion.
  for (int i = 0; i < chest.childCount(); ++i) {
    if (chest.child(i).gameObject().name() == "Lid") lid = &chest.child(i);
  }
  ASSERT_NE(lid, nullptr);
  EXPECT_GT(lid->position().z, chest.position().z) << "hinged at the back, away from the camera";
  EXPECT_EQ(Stage(StageType::Tutorial).transform().child(0).gameObject().name(), "Layout");
}

TEST_F(TemplateBuildersTest, MissingWallsStayEmpty) {
  // A copy, so that taking the wall away does not touch the shared content.
  StageParams params = *ShippedContent().Tables.StageDb.Find(StageType::Col_1);
  params.LeftWall = false;
  const StageData& stage = BuildStage(params, ShippedContent().Themes[4], templates_);
  // The reference to the wall left out has to test false, so callers can ask before using it.
  EXPECT_FALSE(stage.LeftWall);
  EXPECT_TRUE(stage.RightWall);
}

TEST_F(TemplateBuildersTest, AWeaponIsHeldKinematicWithItsTipAtItsReach) {
  const WeaponParams& params = *ShippedContent().Tables.WeaponDb.Find(WeaponType::Katana);
  const WeaponData& weapon = BuildWeapon(params, templates_);
  ASSERT_TRUE(weapon.Tip && weapon.Rb && weapon.Collider);
  EXPECT_EQ(weapon.Tip->gameObject().name(), "Tip");
  // The blade runs along the weapon's own y axis from the origin, so the reach is simply the tip's
  // height.
  ExpectNear(weapon.Tip->localPosition(), glm::vec3(0, params.Reach, 0));
  EXPECT_TRUE(weapon.Rare);
  EXPECT_EQ(weapon.gameObject().name(), "Katana");
  // Kinematic and without gravity, the weapon goes where its parent carries it and physics does
  // not pull it away.
  EXPECT_TRUE(weapon.Rb->isKinematic);
  EXPECT_FALSE(weapon.Rb->useGravity);
  EXPECT_EQ(weapon.Rb->mass, params.Mass);
  // The body sits on the weapon's root, so the parts, the tip and the collider all move with it.
  EXPECT_EQ(&weapon.Rb->gameObject(), &weapon.gameObject());
  EXPECT_FALSE(weapon.Collider->enabled()) << "a held blade would shove its own wielder";
  // Casting to a reference throws if the collider is of another kind, so the test fails instead of
  // reading a wrong shape.
  const auto& box = dynamic_cast<const engine::BoxCollider&>(*weapon.Collider);
  // The centre plus half the height is the top of the box: a centre at 0.35 and a height of 0.88
  // would give 0.35 + 0.44 = 0.79.
  EXPECT_NEAR(box.center.y + box.size.y / 2, 0.79f, 1e-3f) << "the box reaches the blade's end";
}

// At 540x960 the camera shows a fighter at 60 to 120 pixels a unit; a blade drawn thinner than
// this is two pixels wide when the camera backs off, and a parry cannot be told from a miss.
constexpr float kReadableBladeWidth = 0.03f;

TEST_F(TemplateBuildersTest, BladesAreDrawnThickEnoughToReadWhileCollidersKeepTheAuthoredSize) {
  // A copy, so the super weapon can join the list without changing the shared table.
  std::vector<WeaponParams> weapons = ShippedContent().Tables.WeaponDb.Data;
  weapons.push_back(ShippedContent().SuperWeapon);
  for (const WeaponParams& params : weapons) {
    const WeaponData& weapon = BuildWeapon(params, templates_);
    for (const auto* part : weapon.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      const glm::vec3 size = part->size;
      // Height alone tells the parts apart: anything shorter than 0.25 along y is left out of the
      // width check.
      if (size.y < 0.25f) continue;  // a grip, a guard, a head: not a blade or a shaft
      // The blade runs along y, so its drawn width is the smaller of x and z. At 60 pixels a unit,
      // 0.03 gives 1.8 pixels.
      EXPECT_GE(std::min(size.x, size.z), kReadableBladeWidth) << EnumName(params.Type);
    }
    // Measured from the authored parts and not from the renderers, so the thickening for the eye
    // cannot widen what the blade hits.
    const PartsBox authored = BoxAround(params.Parts);
    const auto& box = dynamic_cast<const engine::BoxCollider&>(*weapon.Collider);
    // Each side is at least 0.02: an authored box of 0.01 by 0.8 by 0.004 becomes 0.02 by 0.8 by
    // 0.02. The centre does not change.
    ExpectNear(box.size, glm::max(authored.max - authored.min, glm::vec3(0.02f)));
    ExpectNear(box.center, (authored.min + authored.max) / 2.0f);
  }
}

TEST_F(TemplateBuildersTest, ABodyIsARagdollWithTheBonesTheGameUses) {
  const SkinData& skin =
      BuildSkin(*ShippedContent().Tables.SkinDb.Find(SkinType::Brute), templates_);
  // Turns a list of references into object names, so one comparison covers both which bones are
  // there and their order.
  const auto names = [](const auto& refs) {
    std::vector<std::string> out;
    for (const auto& ref : refs) out.push_back(ref->gameObject().name());
    return out;
  };
  // The order runs from the shoulder to the hand, and the weapon slot check below relies on the
  // hand being last.
  EXPECT_EQ(names(skin.IKBones), (std::vector<std::string>{"UpperArm.R", "LowerArm.R", "Hand.R"}));
  EXPECT_EQ(names(skin.LegBones),
            (std::vector<std::string>{"UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"}));
  EXPECT_EQ(skin.WeaponSlot->parent(), skin.IKBones.back().get());
  EXPECT_EQ(skin.Head->gameObject().name(), "Head");
  EXPECT_EQ(skin.Pelvis->gameObject().name(), "Pelvis");
  EXPECT_TRUE(skin.Pelvis->isKinematic) << "animated until it dies";
  // The armour is part of every body but starts switched off.
  EXPECT_FALSE(skin.Armor->activeSelf());
  EXPECT_GT(skin.Head->position().y, skin.Pelvis->transform().position().y);

  const engine::GameObject& root = skin.gameObject();
  EXPECT_NE(root.GetComponent<engine::RagdollController>(), nullptr);
  EXPECT_NE(root.GetComponent<engine::BlobShadow>(), nullptr);
  ASSERT_TRUE(skin.Animator);
  for (const char* state : {"Idle", "Run", "Dance", "Taunt", "Shoot", "Throw"}) {
    EXPECT_NE(std::ranges::find(skin.Animator->states, state), skin.Animator->states.end())
        << state;
  }
  // Every bone with a body is jointed to its parent but the pelvis.
  const auto bodies = root.GetComponentsInChildren<engine::Rigidbody>(true);
  // Bones joined in a tree need one joint fewer than there are bodies: 11 bodies would have 10
  // joints.
  EXPECT_EQ(root.GetComponentsInChildren<engine::RagdollJoint>(true).size(), bodies.size() - 1);
  // The feet stand at the root.
  float lowest = 1e9f;
  for (const engine::MeshRenderer* part :
       root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // The lowest corner of any part counts, whichever bone it belongs to, so a part hanging below
    // the feet fails as well.
    lowest = std::min(lowest, part->bounds().min().y);
  }
  EXPECT_NEAR(lowest, 0, 0.02f);
}

TEST_F(TemplateBuildersTest, TheBodysColourAndFlashReachEverySkinPartButNotTheEyesOrArmour) {
  SkinData& skin = BuildSkin(*ShippedContent().Tables.SkinDb.Find(SkinType::Blob), templates_);
  ASSERT_TRUE(skin.MeshRenderer);
  ASSERT_GE(skin.BodyRenderers.size(), 12u);  // torso, head, eight limb bones, two fists
  const glm::vec4 red(1, 0, 0, 1);
  // The colour is set once on the skin, which has to pass it on to each of its body renderers.
  skin.SetColor("_BaseColor", red);
  skin.EnableKeyword("_EMISSION");
  skin.SetColor("_EmissionColor", glm::vec4(1));
  int recoloured = 0;
  for (const engine::MeshRenderer* part :
       skin.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // Parts that kept their own colour are passed over. The count below then works both ways: too
    // many means eyes or armour were painted, too few that a skin part was missed.
    if (part->material.baseColor != red) continue;
    ++recoloured;
    EXPECT_EQ(part->material.emission(), glm::vec3(1));
  }
  EXPECT_EQ(recoloured, static_cast<int>(skin.BodyRenderers.size()));
  EXPECT_EQ(skin.MeshRenderer->material.baseColor, red);
  // Switching the keyword off must be enough to end the flash; the emission colour is not set
  // back.
  skin.DisableKeyword("_EMISSION");
  EXPECT_EQ(skin.MeshRenderer->material.emission(), glm::vec3(0));
}

TEST_F(TemplateBuildersTest, HatsSitAboveTheNeckAndNoneIsEmpty) {
  const HatData& none =
      BuildHat(*ShippedContent().Tables.CosmeticDb.Find(HatTypes::None), templates_);
  // Wearing no hat is still a template with its type set, only without children, so it can be
  // built and looked up like the others.
  EXPECT_EQ(none.transform().childCount(), 0);
  EXPECT_EQ(none.Type, HatTypes::None);
  const HatData& crown =
      BuildHat(*ShippedContent().Tables.CosmeticDb.Find(HatTypes::Crown), templates_);
  EXPECT_GT(crown.transform().localPosition().y, 0);
  EXPECT_GT(crown.transform().childCount(), 0);
}

}  // namespace
}  // namespace game
