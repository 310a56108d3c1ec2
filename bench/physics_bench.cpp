// One fixed physics step of a fight-sized scene. BM_FightFixedStep: the game's own bodies (2 of
// the game's fighters, dressed and armed, with the weapon on their IK arms, and 6 of its enemy
// bodies standing as animation holds them), 10 coins, 2 arrows, floor and walls, through our
// physics layer. BM_LayerFixedStep and BM_BareBulletStep: 8 free ragdolls of the platform's
// default layout (2 with a kinematic weapon tip), the same coins, arrows and walls, through our
// layer and through a bare Bullet world with the same bodies, shapes and joints stepped directly;
// it prints the layer's ratio to bare Bullet.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bare_bullet_scene.h"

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
using namespace physics_bench;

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

// The middle of a list of times (the mean of the middle two for an even count).
double Median(std::vector<double> times) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// Prints the usual table, then the layer's ratio to bare Bullet from the medians of the
// repetitions (the reported median, or the median of the runs when only they are reported), so
// that one slow or lucky run does not move it.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      Times& times = times_[run.run_name.function_name];
      if (run.run_type == Run::RT_Iteration) times.runs.push_back(run.GetAdjustedCPUTime());
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times.reportedMedian = run.GetAdjustedCPUTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double layer = MedianOf("BM_LayerFixedStep");
    const double bare = MedianOf("BM_BareBulletStep");
    if (layer <= 0 || bare <= 0) return;
    std::printf("layer / bare Bullet, medians: %.2f (%.1f us vs %.1f us per step)\n", layer / bare,
                layer, bare);
  }

 private:
  struct Times {
    std::vector<double> runs;
    double reportedMedian = 0;
  };

  [[nodiscard]] double MedianOf(const std::string& name) const {
    const auto found = times_.find(name);
    if (found == times_.end()) return 0;
    const Times& times = found->second;
    return times.reportedMedian > 0 ? times.reportedMedian : Median(times.runs);
  }

  std::map<std::string, Times> times_;
};

// `physics_bench --fight-steps N`: builds the fight scene, steps it N times and exits, so that
// the whole process can be timed beside another engine's headless run of the same scene.
int StepFightScene(const char* count) {
  char* end = nullptr;
  const long steps = std::strtol(count, &end, 10);
  if (end == count || *end != '\0' || steps < 1 || steps > 100000000) {
    std::fprintf(stderr, "--fight-steps wants a whole number from 1 to 100000000, not \"%s\"\n",
                 count);
    return 2;
  }
  FightScene scene;
  for (long i = 0; i < steps; ++i) scene.Step();
  std::printf("%ld fight steps\n", steps);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--fight-steps") return StepFightScene(argv[2]);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
