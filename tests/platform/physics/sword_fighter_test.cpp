#include <glm/gtc/quaternion.hpp>

#include "platform/anim/ik_chain.h"
#include "platform/physics/physics_scene_fixture.h"
#include "platform/physics/sword_fighter.h"

namespace engine {
namespace {

using test_support::BuildSwordFighter;
using test_support::PhysicsSceneTest;
using test_support::SwordFighter;

using SwordFighterTest = PhysicsSceneTest;

// Notes each chain bone's local pose right after inverse kinematics (installed after the
// animation system) and checks, after every physics step (installed after the physics system),
// that the step left them so: renderers draw the transforms, so physics writing back the arm's
// bodies would undo the solved pose.
class SolvedPoseWatch : public EngineSystem {
 public:
  explicit SolvedPoseWatch(const IKChain& chain) : chain_(chain) {}
  void Animate(float) override {
    solved_.clear();
    for (const Ref<Transform>& bone : chain_.bones()) {
      solved_.push_back({bone->localPosition(), bone->localRotation()});
    }
  }
  void FixedStep(float) override {
    for (std::size_t i = 0; i < solved_.size(); ++i) {
      const Transform& bone = *chain_.bones()[i];
      worstMove = glm::max(worstMove, glm::distance(bone.localPosition(), solved_[i].position));
      worstTurn =
          glm::max(worstTurn, 1.0f - std::abs(glm::dot(bone.localRotation(), solved_[i].rotation)));
    }
    checkedSteps += solved_.empty() ? 0 : 1;
  }
  float worstMove = 0.0f, worstTurn = 0.0f;
  int checkedSteps = 0;

 private:
  const IKChain& chain_;
  std::vector<Pose> solved_;
};

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(
      std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

float DegreesTurned(glm::quat from, glm::quat to) {
  return glm::degrees(2.0f * std::acos(glm::min(std::abs(glm::dot(from, to)), 1.0f)));
}

// Fighters with the arm hanging at rest and targets up and out to their right, where a player
// drags the pointer: the arm turns so the weapon reaches, rather than the weapon
// swinging at the wrist alone while the arm hangs.
TEST_F(SwordFighterTest, ArmBonesTurnSoTheWeaponReachesTheTarget) {
  const glm::vec3 goals[] = {{0.9f, 1.15f, -0.3f},
                             {1.2f, 1.05f, 0},
                             {0.6f, 1.45f, -0.2f},
                             {-0.6f, 0.85f, -0.2f}};  // from the fighter's root
  struct Case {
    SwordFighter fighter;
    Transform* goal;
    float weaponLength;
    std::vector<glm::quat> rest;
  };
  std::vector<Case> cases;
  for (const glm::vec3 goal : goals) {
    const glm::vec3 at(4.0f * static_cast<float>(cases.size()), 0.95f, 0);
    Transform& target = Object("Target", at + goal).transform();
    Case& c = cases.emplace_back(
        Case{BuildSwordFighter(engine.activeScene(), at, &target, true), &target, 0.0f, {}});
    c.weaponLength = glm::distance(c.fighter.body.rightArm.back()->position(),
                                   c.fighter.tip->transform().position());
    for (Transform* bone : c.fighter.body.rightArm) c.rest.push_back(bone->rotation());
  }
  Step(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal->position().x);
    const std::vector<Transform*>& arm = c.fighter.body.rightArm;
    const glm::vec3 tip = c.fighter.tip->transform().position();
    const glm::vec3 goal = c.goal->position();
    EXPECT_LT(glm::distance(tip, goal), 0.01f);
    EXPECT_LT(glm::distance(arm.back()->position(), goal), c.weaponLength + 0.01f);
    for (std::size_t i = 0; i < arm.size(); ++i) {
      EXPECT_GT(DegreesTurned(c.rest[i], arm[i]->rotation()), 20.0f) << arm[i]->gameObject().name();
    }
    // The weapon goes on from the forearm: the wrist bends within its limit.
    const glm::vec3 forearm = arm[2]->position() - arm[1]->position();
    EXPECT_LT(DegreesBetween(forearm, tip - arm[2]->position()),
              c.fighter.arm->settings.effectorMaxBend + 0.5f);
  }
}

TEST_F(SwordFighterTest, PhysicsStepsKeepTheSolvedArmPoseOfLockedAndFreeFighters) {
  Floor();
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "free");
    const glm::vec3 at(locked ? -2.0f : 2.0f, 0.95f, 0);
    Transform& target = Object("Target", at + glm::vec3(0.9f, 1.15f, -0.3f)).transform();
    const SwordFighter fighter = BuildSwordFighter(engine.activeScene(), at, &target, locked);
    fighter.root->GetComponent<Rigidbody>()->SetKinematic(true);  // the root holds the body up
    SolvedPoseWatch& watch = engine.AddSystem<SolvedPoseWatch>(*fighter.arm);
    for (int frame = 0; frame < 40; ++frame) {
      target.SetPosition(at + glm::vec3(0.9f, 1.15f - 0.01f * frame, -0.3f));  // a moving target
      Step(1);
    }
    EXPECT_GT(watch.checkedSteps, 30);
    EXPECT_LT(watch.worstMove, 1e-5f);
    EXPECT_LT(watch.worstTurn, 1e-6f);
    EXPECT_LT(glm::distance(fighter.tip->transform().position(), target.position()), 0.01f);
  }
}

TEST_F(SwordFighterTest, WeaponBladeStrikesOthersButPassesThroughItsOwnFighter) {
  // The target across the fighter's front at chest height: the blade lies through its own body.
  GameObject& target = Object("Target", {-0.45f, 1.3f, 0.05f});
  const SwordFighter fighter =
      BuildSwordFighter(engine.activeScene(), {0, 0.95f, 0}, &target.transform(), true);
  Record(*fighter.weapon);
  Record(*fighter.tip);
  Step(5);
  EXPECT_EQ(Take(), std::vector<std::string>{});

  const glm::vec3 hand = fighter.body.rightArm.back()->position();
  const glm::vec3 mid = 0.5f * (hand + fighter.tip->transform().position());
  Shape(Object("Post", mid)).size = glm::vec3(0.1f);
  Step(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"Weapon Collision:Post"});
}

TEST_F(SwordFighterTest, FreeFighterArmStaysOnTargetWhileTheBodyIsSimulated) {
  Floor();
  GameObject& target = Object("Follower", {0.4f, 1.5f, -0.5f});
  const SwordFighter fighter =
      BuildSwordFighter(engine.activeScene(), {0, 0.95f, 0}, &target.transform(), false);
  fighter.root->GetComponent<Rigidbody>()->SetKinematic(true);  // the root holds the body up
  Step(100);
  EXPECT_LT(glm::distance(fighter.tip->transform().position(), target.transform().position()),
            0.02f);
  fighter.arm->SetEnabled(false);  // disarmed: the arm goes limp
  const float handHeight = fighter.body.rightArm[1]->position().y;
  Step(50);
  EXPECT_LT(fighter.body.rightArm[1]->position().y, handHeight);
}

}  // namespace
}  // namespace engine
