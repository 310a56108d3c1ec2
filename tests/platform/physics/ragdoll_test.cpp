// Ragdolls built from the layout: locked, freed, settling; and the determinism of a whole scene.

#include <cmath>
#include <cstring>

#include "platform/physics/physics_scene_fixture.h"
#include "platform/physics/ragdoll_builder.h"
#include "platform/physics/ragdoll_controller.h"

namespace engine {
namespace {

using test_support::PhysicsSceneTest;

// Checks the default layout by itself, with no engine: the bone masses add up to the requested
// total, and the joints form a tree over the physical bones.
TEST(RagdollLayoutTest, JointsTieEveryPhysicalBoneToItsParent) {
  const RagdollLayout layout = BuildRagdollLayout({});
  float mass = 0.0f;
  int physical = 0;
  for (const RagdollBone& bone : layout.bones) {
    mass += bone.mass;
    // The flag adds 0 or 1, which makes this a count.
    physical += bone.physical;
  }
  EXPECT_NEAR(mass, RagdollParams{}.totalMass, 1e-3f);
  EXPECT_EQ(layout.joints.size(), static_cast<std::size_t>(physical - 1));  // all but the pelvis
  for (const RagdollJointLayout& joint : layout.joints) {
    EXPECT_GE(layout.bones[static_cast<std::size_t>(joint.bone)].parent, 0);
  }
  // Feet end below the pelvis by both leg lengths, roughly where a standing body's feet are.
  const int shin = layout.Find(ragdoll_bones::kLowerLegLeft);
  // The rest position is the upper end of the shin, so its length is taken off to reach the foot.
  const float feet = layout.RestPosition(shin).y - RagdollParams{}.lowerLeg.length;
  EXPECT_NEAR(feet, -0.9f, 0.1f);
}

class RagdollTest : public PhysicsSceneTest {
 protected:
  // Builds the default layout in the fixture engine's active scene; locked is the only build
  // option that differs from the defaults.
  RagdollBody Drop(glm::vec3 at, bool locked) {
    RagdollBuildOptions options;
    options.locked = locked;
    return BuildRagdoll(engine.activeScene(), BuildRagdollLayout({}), nullptr, at, options);
  }

  static bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
};

TEST_F(RagdollTest, LockedRagdollHoldsAndAFreedOneFallsAtOnce) {
  Floor();
  const RagdollBody body = Drop({0, 3, 0}, true);
  Step(25);
  // Compared exactly, because a locked ragdoll must not move at all in these 25 steps (0.5 s), not
  // even by rounding.
  EXPECT_EQ(body.pelvis->transform().position().y, 3.0f);

  body.controller->ToggleRagdoll(false);
  Step(1);
  EXPECT_LT(body.pelvis->transform().position().y, 3.0f);
  EXPECT_LT(body.pelvis->velocity().y, 0.0f);
}

TEST_F(RagdollTest, FreedRagdollComesToRestOnTheFloorInOnePiece) {
  Floor();
  const RagdollBody body = Drop({0, 2.5f, 0}, false);
  // Built from the same default parameters as in Drop, so bone i of the layout describes bone i of
  // the body.
  const RagdollLayout layout = BuildRagdollLayout({});
  Step(500);  // 10 s

  for (std::size_t i = 0; i < body.bones.size(); ++i) {
    const Transform& bone = body.bones[i]->transform();
    ASSERT_TRUE(Finite(bone.position())) << body.bones[i]->name();
    EXPECT_GT(bone.position().y, -0.02f) << body.bones[i]->name() << " sank into the floor";
    EXPECT_LT(bone.position().y, 0.6f) << body.bones[i]->name() << " is not lying down";
    const int parent = layout.bones[i].parent;
    // The root has no parent, and its negative index would turn into a huge one in the cast below.
    // Bones that are not physical have no joint to test.
    if (parent < 0 || !layout.bones[i].physical) continue;
    // Jointed bones stay as far apart as the layout put them: no stretching.
    const float rest = glm::length(layout.bones[i].localPosition);
    const float now = glm::distance(
        bone.position(), body.bones[static_cast<std::size_t>(parent)]->transform().position());
    EXPECT_NEAR(now, rest, 0.02f) << body.bones[i]->name();
  }
  for (Rigidbody* rigidbody : body.root->GetComponentsInChildren<Rigidbody>()) {
    EXPECT_LT(glm::length(rigidbody->velocity()), 0.05f) << rigidbody->gameObject().name();
  }
}

// Bits of every pose in the scene, for bit-exact comparison.
std::vector<float> Snapshot(Scene& scene) {
  // Seven floats per body, in the order the scene lists them. Two snapshots can be compared only
  // if both runs list their bodies in the same order.
  std::vector<float> values;
  for (Rigidbody* body : scene.FindObjectsOfType<Rigidbody>()) {
    const glm::vec3 p = body->transform().position();
    const glm::quat q = body->transform().rotation();
    values.insert(values.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return values;
}

// Each call builds its own engine and scene, so nothing carries over from one run to the next.
// Every position and push is computed from loop counters, with no clock or random source, which
// makes the inputs of two runs equal.
std::vector<float> RunFightScene() {
  Engine engine;
  engine.time().SetFixedDelta(0.02f);
  GameObject& floor = CreateGameObject("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().size = {20, 1, 20};
  std::vector<RagdollBody> bodies;
  for (int i = 0; i < 3; ++i) {
    bodies.push_back(BuildRagdoll(engine.activeScene(), BuildRagdollLayout({}), nullptr,
                                  {i * 0.7f, 1.5f + i, 0}));
  }
  for (int i = 0; i < 5; ++i) {
    GameObject& coin = CreateGameObject("Coin");
    coin.transform().SetPosition({-2.0f + i * 0.3f, 2.0f + i * 0.5f, 0.2f * i});
    coin.AddComponent<Rigidbody>();
    coin.AddComponent<SphereCollider>().radius = 0.15f;
  }
  for (int frame = 0; frame < 500; ++frame) {
    if (frame % 25 == 0) {
      // One push every 25 frames, going round the three ragdolls: frame 0 pushes body 0, frame 25
      // body 1, frame 50 body 2 and frame 75 body 0 again. That makes 20 pushes in 500 frames.
      bodies[frame / 25 % 3].legs[1]->AddForce({5, 0, -5}, ForceMode::Impulse);
    }
    // The same float value as the fixed delta, so each tick advances the physics by one step.
    engine.Tick(0.02f);
  }
  return Snapshot(engine.activeScene());
}

TEST(PhysicsDeterminismTest, SameSceneAndInputsGiveIdenticalPosesAfterTenSeconds) {
  const std::vector<float> first = RunFightScene();
  const std::vector<float> second = RunFightScene();
  // The comparison below reads first.size() floats from both vectors, so the sizes must match
  // first. Two empty snapshots would compare equal and prove nothing.
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different here.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine
