// Templates as the game uses them: cloned into the live scene, with their references remapped
// into the clone, and a body that falls and settles as a ragdoll on a placed stage.
#include <cmath>

#include <gtest/gtest.h>

#include "data/templates/template_builders.h"
#include "platform/engine/engine.h"
#include "platform/physics/joint.h"
#include "platform/physics/ragdoll_controller.h"
#include "support/shipped_content.h"

namespace game {
namespace {

using test_support::ShippedContent;

// One unit of a body template becomes 2.6728 units in the live scene.
constexpr float kCharacterScale = 2.6728f;
// Where the stage's origin goes. A stage is built with its floor's top at zero, so the ground ends
// up at a height of 0.9108599.
const glm::vec3 kFirstStage(1.47f, 0.9108599f, -0.8799999f);

// Climbs to the topmost parent; a transform without a parent is its own root.
engine::Transform& RootOf(engine::Transform& transform) {
  engine::Transform* at = &transform;
  while (at->parent()) at = at->parent();
  return *at;
}

// Each test has its own engine, which holds both the dormant templates and the live scene that the
// clones go into.
class TemplateInstancesTest : public ::testing::Test {
 protected:
  TemplateInstancesTest() { engine_.time().SetFixedDelta(0.02f); }

  // A tick advances by the same 0.02 seconds as the fixed delta, so it stands for one physics
  // step: Step(200) is four seconds.
  void Step(int fixedSteps) {
    for (int i = 0; i < fixedSteps; ++i) engine_.Tick(0.02);
  }

  // Every reference must point into `clone`'s hierarchy.
  template <class T>
  void ExpectInside(const engine::Ref<T>& ref, const engine::GameObject& clone) {
    // A failed assertion leaves only this helper, so an empty reference is never followed while
    // the calling test goes on with its other checks.
    ASSERT_TRUE(ref);
    engine::GameObject* object = nullptr;
    // A GameObject is the object itself, while a component has to be asked for its owner. The
    // choice is made at compile time, so the unused branch need not compile for that type.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      object = ref.get();
    } else {
      object = &ref->gameObject();
    }
    // The clone passed in has to be a root itself. A reference that was not remapped climbs to the
    // template's root instead and fails.
    EXPECT_EQ(&RootOf(object->transform()).gameObject(), &clone)
        << object->name() << " points outside the clone";
  }

  // The first stage as the level flow places it.
  StageData& PlaceStage(StageType type) {
    const StageParams& params = *ShippedContent().Tables.StageDb.Find(type);
    const StageData& templ =
        BuildStage(params, *ShippedContent().FindTheme(params.Theme), engine_.templates());
    // Placed with no rotation first and turned afterwards, in the order of the level flow.
    // GetComponent gives a pointer, and the [0] dereferences it.
    StageData& stage = engine::Instantiate(templ.gameObject(), kFirstStage, glm::quat(1, 0, 0, 0))
                           .GetComponent<StageData>()[0];
    stage.transform().Rotate({0, -90, 0});
    return stage;
  }

  // A body at the characters' scale under a carrier, as fighters and enemies hold theirs.
  SkinData& PlaceSkin(SkinType type, glm::vec3 feet) {
    const SkinData& templ =
        BuildSkin(*ShippedContent().Tables.SkinDb.Find(type), engine_.templates());
    // The carrier has its position and scale before the body is attached, and the body takes both
    // from its parent.
    engine::GameObject& carrier = engine::CreateGameObject("Carrier");
    carrier.transform().SetPosition(feet);
    carrier.transform().SetLocalScale(glm::vec3(kCharacterScale));
    return engine::Instantiate(templ, &carrier.transform());
  }

  engine::Engine engine_;
};

TEST_F(TemplateInstancesTest, AClonedStagesReferencesPointIntoTheClone) {
  const StageData& stage = PlaceStage(StageType::PowerUp);
  const engine::GameObject& clone = stage.gameObject();
  ExpectInside(stage.Mesh, clone);
  for (const auto& spot :
       {stage.PlayerSpot, stage.EnemySpot, stage.EnemySpawnLeft, stage.EnemySpawnRight}) {
    ExpectInside(spot, clone);
  }
  ExpectInside(stage.LeftWall, clone);
  ExpectInside(stage.RightWall, clone);
  // Fighters stand at the depth the enemies are placed at.
  EXPECT_NEAR(stage.PlayerSpot->position().z, -2.942f, 1e-3f);
  // The stage stands at a depth of -0.88, so the spots lie another 2.062 along negative z.
  EXPECT_NEAR(stage.EnemySpot->position().z, -2.942f, 1e-3f);
  EXPECT_NEAR(stage.PlayerSpot->position().y, stage.Mesh->bounds().max().y, 1e-4f);
}

TEST_F(TemplateInstancesTest, AClonedWeaponsReferencesPointIntoTheClone) {
  const WeaponData& templ =
      BuildWeapon(*ShippedContent().Tables.WeaponDb.Find(WeaponType::Gladius), engine_.templates());
  // Cloned without a parent, so the weapon's own object is the root to compare with.
  const WeaponData& weapon = engine::Instantiate(templ);
  ExpectInside(weapon.Tip, weapon.gameObject());
  ExpectInside(weapon.Rb, weapon.gameObject());
  ExpectInside(weapon.Collider, weapon.gameObject());
}

TEST_F(TemplateInstancesTest, AClonedBodysBonesJointsAndPartsPointIntoTheClone) {
  SkinData& skin = PlaceSkin(SkinType::TallBlob, {0, 0, 0});
  // The body hangs under its carrier, so the root to compare with is the carrier and not the skin.
  const engine::GameObject& clone = RootOf(skin.transform()).gameObject();
  ExpectInside(skin.Pelvis, clone);
  ExpectInside(skin.Head, clone);
  ExpectInside(skin.WeaponSlot, clone);
  ExpectInside(skin.MeshRenderer, clone);
  ExpectInside(skin.Animator, clone);
  ExpectInside(skin.Armor, clone);
  for (const auto& bone : skin.IKBones) ExpectInside(bone, clone);
  for (const auto& leg : skin.LegBones) ExpectInside(leg, clone);
  for (const auto& part : skin.BodyRenderers) ExpectInside(part, clone);
  for (engine::RagdollJoint* joint :
       skin.gameObject().GetComponentsInChildren<engine::RagdollJoint>(true)) {
    // A joint still tied to the template's body would hold the limb to something outside the live
    // scene.
    ExpectInside(joint->connectedBody, clone);
  }
  const auto* ragdoll = skin.gameObject().GetComponent<engine::RagdollController>();
  ASSERT_NE(ragdoll, nullptr);
  // The controller has to list every body of the clone, or switching the ragdoll would leave some
  // bones behind.
  EXPECT_EQ(ragdoll->RigidBodies.size(),
            skin.gameObject().GetComponentsInChildren<engine::Rigidbody>(true).size());
}

TEST_F(TemplateInstancesTest, ALockedBodyStandsAndAFreedOneFallsAndSettlesOnTheStage) {
  const StageData& stage = PlaceStage(StageType::Dungeon_Cell);
  const float ground = stage.Mesh->bounds().max().y;
  SkinData& skin = PlaceSkin(SkinType::Brute, stage.PlayerSpot->position() + glm::vec3(0, 0.5f, 0));
  Step(10);
  // Read before the body is freed, since it serves below as the height that every bone has to end
  // under.
  const float standing = skin.Head->position().y;
  EXPECT_GT(standing, ground + 1.5f) << "locked, the body stands where it was put";

  // As a body dies: its animation lets go, then physics takes it.
  skin.Animator->SetEnabled(false);
  // False frees the bones: the argument tells whether the body is locked, not whether the ragdoll
  // is on.
  skin.gameObject().GetComponent<engine::RagdollController>()->ToggleRagdoll(false);
  Step(1);
  // Knocked over along the stage, as a hit sends it.
  skin.Head->gameObject().GetComponent<engine::Rigidbody>()->AddForce({0.15f, 0, 0},
                                                                      engine::ForceMode::Impulse);
  // Four seconds to fall and come to rest before positions and speeds are read.
  Step(200);
  for (const engine::Rigidbody* bone :
       skin.gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
    const glm::vec3 at = bone->transform().position();
    SCOPED_TRACE(bone->gameObject().name());
    // Checked first, because comparisons with NaN are false and would be reported as a body that
    // sank or did not fall.
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    // Resting contacts may overlap a little, so 0.05 below the ground is still accepted.
    EXPECT_GT(at.y, ground - 0.05f) << "sank through the floor";
    EXPECT_LT(at.y, standing) << "did not fall";
    EXPECT_LT(glm::length(bone->velocity()), 0.2f) << "still moving";
  }
  // Jointed bones stay together: the head is still on the shoulders.
  const float neck = glm::distance(skin.Head->position(), skin.Pelvis->transform().position());
  // Measured in the live scene, where one unit is about 0.37 of the template's (1 / 2.6728).
  EXPECT_LT(neck, 1.0f);
}

}  // namespace
}  // namespace game
