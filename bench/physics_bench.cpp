// One fixed physics step of a fight-sized scene. BM_FightFixedStep: the game's own bodies (2 of
// the game's fighters, dressed and armed, with the weapon on their IK arms, and 6 of its enemy
// bodies standing as animation holds them), 10 coins, 2 arrows, floor and walls, through our
// physics layer. BM_LayerFixedStep and BM_BareBulletStep: 8 free ragdolls of the platform's
// default layout (2 with a kinematic weapon tip), the same coins, arrows and walls, through our
// layer and through a bare Bullet world with the same bodies, shapes and joints stepped directly;
// it prints the layer's ratio to bare Bullet.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/content/content_loader.h"
#include "physics_sandbox.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/ragdoll_builder.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kFighters = 2, kEnemies = 6, kCoins = 10, kArrows = 2;

glm::vec3 FighterSpot(int i) {
  return {-4.0f + 1.2f * i, 0.95f, 0.0f};
}
glm::vec3 CoinSpot(int i) {
  return {-2.0f + 0.4f * i, 2.0f + 0.3f * i, -1.0f};
}
glm::vec3 ArrowSpot(int arrow, int step) {
  return {-5.0f + std::fmod(0.3f * step, 10.0f), 1.2f + arrow * 0.5f, 0.0f};
}
// The bodies' roots drift sideways as the fighters and walking enemies do.
float Sway(int step, int i) {
  return 0.3f * std::sin(0.05f * step + i);
}

glm::vec3 FightSpot(int i) {
  return {-6.0f + 1.7f * i, 0.0f, 0.0f};
}

// The floor, the walls, the coins and the arrows of every scene through the layer.
void AddArena(Scene& scene, std::vector<GameObject*>& arrows) {
  for (const auto& [name, center, size] :
       {std::tuple{"Floor", glm::vec3(0, -0.5f, 0), glm::vec3(20, 1, 20)},
        std::tuple{"WallLeft", glm::vec3(-7, 2, 0), glm::vec3(1, 4, 20)},
        std::tuple{"WallRight", glm::vec3(7, 2, 0), glm::vec3(1, 4, 20)}}) {
    GameObject& wall = scene.CreateObject(name);
    wall.transform().SetPosition(center);
    wall.AddComponent<BoxCollider>().size = size;
  }
  for (int i = 0; i < kCoins; ++i) {
    GameObject& coin = scene.CreateObject("Cash");
    coin.transform().SetPosition(CoinSpot(i));
    coin.AddComponent<Rigidbody>();
    coin.AddComponent<SphereCollider>().radius = 0.15f;
  }
  for (int i = 0; i < kArrows; ++i) {
    GameObject& arrow = scene.CreateObject("Arrow");
    arrow.transform().SetPosition(ArrowSpot(i, 0));
    Rigidbody& body = arrow.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.continuous = true;
    arrow.AddComponent<BoxCollider>().size = {0.6f, 0.1f, 0.1f};
    GameObject& trigger = scene.CreateObject("HitTrigger", &arrow.transform());
    BoxCollider& hit = trigger.AddComponent<BoxCollider>();
    hit.size = {0.8f, 0.3f, 0.3f};
    hit.isTrigger = true;
    arrows.push_back(&arrow);
  }
}

// Components on an engine: each step sways the roots about their spots, moves the arrows and
// runs one fixed step of the physics system.
struct LayerSceneBase {
  void Step() {
    for (std::size_t i = 0; i < roots.size(); ++i) {
      roots[i]->transform().SetPosition(spots[i] +
                                        glm::vec3(Sway(step, static_cast<int>(i)), 0, 0));
    }
    for (int i = 0; i < kArrows; ++i) arrows[i]->transform().SetPosition(ArrowSpot(i, step));
    physics->FixedStep(kStep);
    ++step;
  }

  Engine engine;
  PhysicsSystem* physics = nullptr;
  std::vector<GameObject*> roots;
  std::vector<glm::vec3> spots;
  std::vector<GameObject*> arrows;
  int step = 0;
};

// The bare scene's bodies through the layer: free ragdolls of the default layout held by
// kinematic roots, the first ones with a kinematic weapon tip below the right hand.
struct LayerScene : LayerSceneBase {
  LayerScene() {
    Scene& scene = engine.activeScene();
    for (int i = 0; i < kFighters + kEnemies; ++i) {
      GameObject& root = scene.CreateObject("Ragdoll");
      root.transform().SetPosition(FighterSpot(i));
      Rigidbody& holder = root.AddComponent<Rigidbody>();
      holder.isKinematic = true;
      holder.freezeRotation = glm::bvec3(true);
      const RagdollBody body =
          BuildRagdoll(scene, BuildRagdollLayout({}), &root.transform(), glm::vec3(0.0f));
      root.AddComponent<FixedJoint>().SetConnectedBody(body.pelvis);
      if (i < kFighters) AddTip(scene, *body.rightArm.back());
      roots.push_back(&root);
      spots.push_back(FighterSpot(i));
    }
    AddArena(scene, arrows);
    physics = &PhysicsSystem::Of(engine);
  }

  static void AddTip(Scene& scene, Transform& hand) {
    GameObject& tip = scene.CreateObject("Tip", &hand);
    tip.transform().SetLocalPosition({0, -0.9f, 0});
    tip.AddComponent<Rigidbody>().isKinematic = true;
    tip.AddComponent<SphereCollider>().radius = 0.15f;
  }
};

// The game's own bodies: its fighters built, dressed and armed by the game's builder, their
// weapons on their IK arms, and its enemy bodies standing as animation holds them.
struct FightScene : LayerSceneBase {
  FightScene()
      : content(game::LoadContent(game::FolderSource(ContentFolder(RIPOSTE_CONTENT_DIR))).value()),
        templates(game::TemplateLibrary::Build(content, engine.templates())) {
    engine.scenes().Register("Fight", [this](Scene& scene) { Build(scene); });
    engine.scenes().Load("Fight");
    engine.Tick(kStep);  // the scene wakes, the fighters dress and their arms reach
    physics = &PhysicsSystem::Of(engine);
  }

  void Build(Scene& scene) {
    AddArena(scene, arrows);
    app::SandboxDresser& dresser = app::BuildFighterSurroundings(scene, content, templates);
    float scale = 1;
    for (int i = 0; i < kFighters; ++i) {
      game::PlayerController& fighter =
          app::AddSandboxFighter(scene, dresser, content, templates, FightSpot(i));
      fighter.gameObject().GetComponent<Rigidbody>()->isKinematic =
          true;  // the bench moves the roots
      scale = fighter.transform().localScale().x;
      roots.push_back(&fighter.gameObject());
      spots.push_back(FightSpot(i));
    }
    for (int i = kFighters; i < kFighters + kEnemies; ++i) {
      const game::SkinData& skin =
          *templates.Skins[static_cast<std::size_t>(i) % templates.Skins.size()];
      game::SkinData& body = app::AddSandboxBody(scene, dresser, skin, FightSpot(i), scale, false);
      roots.push_back(&body.transform().parent()->gameObject());
      spots.push_back(FightSpot(i));
    }
  }

  game::GameContent content;
  game::TemplateLibrary templates;
};

// The same bodies built straight on Bullet, with the same shapes (a compound where a collider
// sits off its bone's origin), masses, damping, joints and world settings.
struct BareScene {
  BareScene() {
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));
    Static({0, -0.5f, 0}, {10, 0.5f, 10});
    Static({-7, 2, 0}, {0.5f, 2, 10});
    Static({7, 2, 0}, {0.5f, 2, 10});

    const RagdollLayout layout = BuildRagdollLayout({});
    for (int i = 0; i < kFighters + kEnemies; ++i) {
      btRigidBody* root = Body(FighterSpot(i), nullptr, 0.0f, true);
      roots.push_back(root);
      dragged.emplace_back();
      std::vector<btRigidBody*> bones;
      for (std::size_t b = 0; b < layout.bones.size(); ++b) {
        const RagdollBone& bone = layout.bones[b];
        if (!bone.physical) {
          bones.push_back(nullptr);
          continue;
        }
        btRigidBody* body = Body(FighterSpot(i) + layout.RestPosition(static_cast<int>(b)),
                                 Shape(bone.shape, bone.shapeCenter), bone.mass, false);
        body->setDamping(1.0f - std::exp(-0.05f), 1.0f - std::exp(-2.0f));
        bones.push_back(body);
      }
      for (const RagdollJointLayout& link : layout.joints) {
        btRigidBody& child = *bones[static_cast<std::size_t>(link.bone)];
        btRigidBody& parent = *bones[static_cast<std::size_t>(layout.bones[link.bone].parent)];
        const glm::vec3 at = FighterSpot(i) + layout.RestPosition(link.bone);
        const btTransform frame(
            btQuaternion(link.frame.x, link.frame.y, link.frame.z, link.frame.w),
            btVector3(at.x, at.y, at.z));
        const btTransform inChild = child.getWorldTransform().inverse() * frame;
        const btTransform inParent = parent.getWorldTransform().inverse() * frame;
        if (link.kind == JointKind::Hinge) {
          auto hinge = std::make_unique<btHingeConstraint>(child, parent, inChild, inParent, false);
          hinge->setLimit(link.low, link.high);
          Add(std::move(hinge));
        } else {
          auto cone = std::make_unique<btConeTwistConstraint>(child, parent, inChild, inParent);
          cone->setLimit(link.swing, link.swing, link.twist);
          Add(std::move(cone));
        }
      }
      for (btRigidBody* bone : bones) {
        if (bone) dragged.back().push_back(bone);
      }
      btRigidBody& pelvis = *bones[0];
      const btTransform atPelvis = pelvis.getWorldTransform();
      Add(std::make_unique<btFixedConstraint>(*root, pelvis,
                                              root->getWorldTransform().inverse() * atPelvis,
                                              btTransform::getIdentity()));
      if (i < kFighters) {
        const glm::vec3 hand = FighterSpot(i) + layout.RestPosition(layout.Find("Hand.R"));
        ShapeDesc tip{ShapeKind::Sphere};
        tip.radius = 0.15f;
        dragged.back().push_back(Body(hand + glm::vec3(0, -0.9f, 0), Shape(tip, {}), 0.0f, true));
      }
    }
    for (int i = 0; i < kCoins; ++i) {
      ShapeDesc coin{ShapeKind::Sphere};
      coin.radius = 0.15f;
      Body(CoinSpot(i), Shape(coin, {}), 1.0f, false);
    }
    for (int i = 0; i < kArrows; ++i) {
      btRigidBody* arrow =
          Body(ArrowSpot(i, 0), Shape({ShapeKind::Box, {0.3f, 0.05f, 0.05f}}, {}), 0.0f, true);
      arrow->setCcdMotionThreshold(0.025f);
      arrow->setCcdSweptSphereRadius(0.04f);
      arrows.push_back(arrow);
      auto trigger = std::make_unique<btCollisionObject>();
      trigger->setCollisionShape(Shape({ShapeKind::Box, {0.4f, 0.15f, 0.15f}}, {}));
      trigger->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
      trigger->forceActivationState(DISABLE_DEACTIVATION);
      trigger->setWorldTransform(arrow->getWorldTransform());
      world.addCollisionObject(trigger.get(), btBroadphaseProxy::AllFilter,
                               btBroadphaseProxy::AllFilter);
      triggers.push_back(trigger.get());
      objects.push_back(std::move(trigger));
    }
  }

  ~BareScene() {
    for (auto& constraint : constraints) world.removeConstraint(constraint.get());
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }

  // As in the layer, a root's move drags the bodies below it in the hierarchy along.
  void Step() {
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const glm::vec3 p =
          FighterSpot(static_cast<int>(i)) + glm::vec3(Sway(step, static_cast<int>(i)), 0, 0);
      const btVector3 moved = btVector3(p.x, p.y, p.z) - roots[i]->getWorldTransform().getOrigin();
      roots[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
      for (btRigidBody* body : dragged[i]) {
        btTransform pose = body->getWorldTransform();
        pose.setOrigin(pose.getOrigin() + moved);
        body->setWorldTransform(pose);
        if (!body->isKinematicObject()) body->setInterpolationWorldTransform(pose);
        body->activate();
      }
    }
    for (int i = 0; i < kArrows; ++i) {
      const glm::vec3 p = ArrowSpot(i, step);
      arrows[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
      triggers[i]->setWorldTransform(arrows[i]->getWorldTransform());
    }
    world.stepSimulation(kStep, 0, kStep);
    ++step;
  }

  btCollisionShape* Shape(const ShapeDesc& desc, glm::vec3 center) {
    std::unique_ptr<btCollisionShape> shape;
    switch (desc.kind) {
      case ShapeKind::Box:
        shape = std::make_unique<btBoxShape>(
            btVector3(desc.halfExtents.x, desc.halfExtents.y, desc.halfExtents.z));
        break;
      case ShapeKind::Sphere:
        shape = std::make_unique<btSphereShape>(desc.radius);
        break;
      case ShapeKind::Capsule:
        shape = std::make_unique<btCapsuleShape>(desc.radius, desc.height - 2 * desc.radius);
        break;
    }
    if (center != glm::vec3(0.0f)) {
      auto compound = std::make_unique<btCompoundShape>(false, 1);
      compound->addChildShape(
          btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)),
          shape.get());
      shapes.push_back(std::move(shape));
      shape = std::move(compound);
    }
    shapes.push_back(std::move(shape));
    return shapes.back().get();
  }

  btRigidBody* Body(glm::vec3 at, btCollisionShape* shape, float mass, bool kinematic) {
    btVector3 inertia(0, 0, 0);
    if (shape && !kinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr,
                                                  shape ? shape : &empty, inertia);
    info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
    auto body = std::make_unique<btRigidBody>(info);
    if (kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
    }
    world.addRigidBody(body.get(), btBroadphaseProxy::AllFilter,
                       shape ? btBroadphaseProxy::AllFilter : 0);
    btRigidBody* raw = body.get();
    objects.push_back(std::move(body));
    return raw;
  }

  void Static(glm::vec3 center, glm::vec3 halfExtents) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(Shape({ShapeKind::Box, halfExtents}, {}));
    object->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)));
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(object.get(), btBroadphaseProxy::AllFilter,
                             btBroadphaseProxy::AllFilter);
    objects.push_back(std::move(object));
  }

  void Add(std::unique_ptr<btTypedConstraint> constraint) {
    world.addConstraint(constraint.get(), true);
    constraints.push_back(std::move(constraint));
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btEmptyShape empty;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> constraints;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<btRigidBody*> roots, arrows;
  std::vector<std::vector<btRigidBody*>> dragged;  // per root: the bodies under it
  std::vector<btCollisionObject*> triggers;
  int step = 0;
};

// Both scenes run a second of play first so that the timed steps see a fight under way.
template <class Scene>
void StepScene(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < 50; ++i) scene.Step();
  for (auto _ : state) scene.Step();
}

void BM_FightFixedStep(benchmark::State& state) {
  StepScene<FightScene>(state);
}
void BM_LayerFixedStep(benchmark::State& state) {
  StepScene<LayerScene>(state);
}
void BM_BareBulletStep(benchmark::State& state) {
  StepScene<BareScene>(state);
}
BENCHMARK(BM_FightFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the layer's ratio to bare Bullet.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto layer = times_.find("BM_LayerFixedStep");
    const auto bare = times_.find("BM_BareBulletStep");
    if (layer == times_.end() || bare == times_.end() || bare->second <= 0) return;
    std::printf("layer / bare Bullet: %.2f (%.1f us vs %.1f us per step)\n",
                layer->second / bare->second, layer->second, bare->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
