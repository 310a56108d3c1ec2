/*
 * Verifies when the engine calls component hooks and how long objects live. Recorder components
 * write the hooks they receive into one journal. A test changes a scene, steps the engine by
 * frames, then takes the journal and compares it with the exact order expected. Creation,
 * activation and destruction show their hooks at once, whereas Start and the per-frame hooks need
 * a tick. Further tests cover the fixed step, scene loads, persistent objects and objects that are
 * reissued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {
namespace {

// Writes every hook it receives, prefixed with its label, into a shared journal.
class Recorder : public Component {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Writes entries such as "a.Awake". The journal pointer is used unchecked, so a recorder needs
  // one before its first hook arrives.
  void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
  std::vector<std::string>* journal_ = nullptr;
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 60.0);
  }
  // Hands over the entries and leaves the journal empty, so the next comparison sees only what
  // happened since. Tests also call it just to discard hooks they do not care about.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;  // outlives the engine, whose shutdown still runs hooks
  Engine engine;
};

TEST_F(LifecycleTest, SceneBuildRunsEveryCreateHookBeforeAnyStart) {
  engine.scenes().Register("Level", [this](Scene& scene) {
    scene.CreateObject("a").AddComponent<Recorder>(&journal, "a");
    scene.CreateObject("b").AddComponent<Recorder>(&journal, "b");
  });
  engine.scenes().Load("Level");
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

  engine.time().SetFixedDelta(1.0);  // no fixed step in a 1/60 s frame
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                              "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirst) {
  struct Late : Recorder {
    using Recorder::Recorder;
    int ExecutionOrder() const override { return 10; }
  };
  engine.scenes().Register("Level", [this](Scene& scene) {
    // The object with the higher order is created first on purpose. Since "early" still wakes
    // first, the create hooks must wait until the whole scene is built and then be sorted.
    scene.CreateObject("late").AddComponent<Late>(&journal, "late");
    scene.CreateObject("early").AddComponent<Recorder>(&journal, "early");
  });
  engine.scenes().Load("Level");
  EXPECT_EQ(Take(), (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake",
                                              "late.OnEnable"}));
}

// A class's per-frame hooks run however it declares them: kept protected, inherited from a
// base, or copied with a clone.
TEST_F(LifecycleTest, PerFrameHooksRunWhereverTheClassDeclaresThem) {
  class Guarded : public Component {
   public:
    explicit Guarded(std::vector<std::string>* journal) : journal_(journal) {}

   protected:
    void FixedUpdate() override { journal_->push_back("guarded.FixedUpdate"); }
    void Update() override { journal_->push_back("guarded.Update"); }
    void LateUpdate() override { journal_->push_back("guarded.LateUpdate"); }

   private:
    std::vector<std::string>* journal_;
  };
  struct Inheriting : Recorder {
    using Recorder::Recorder;
  };
  struct Quiet : Component {};
  engine.time().SetFixedDelta(1.0 / 60.0);  // one fixed step a frame
  GameObject& guarded = CreateGameObject("guarded");
  // A component without hooks stands ahead of Guarded on the same object and must not keep it from
  // being called.
  guarded.AddComponent<Quiet>();
  guarded.AddComponent<Guarded>(&journal);
  CreateGameObject("inheriting").AddComponent<Inheriting>(&journal, "inheriting");
  // The copy holds the same journal pointer and writes the same label, so it accounts for the
  // third entry in each group, after "inheriting".
  Instantiate(guarded);
  // This first frame also contains the Start call of Inheriting. Its entries are thrown away so
  // that the second frame shows the per-frame hooks alone.
  Step();
  Take();
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{
                        "guarded.FixedUpdate", "inheriting.FixedUpdate", "guarded.FixedUpdate",
                        "guarded.Update", "inheriting.Update", "guarded.Update",
                        "guarded.LateUpdate", "inheriting.LateUpdate", "guarded.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveChildWakesOnlyWhenActivated) {
  GameObject& parent = CreateGameObject("parent");
  GameObject& child = CreateGameObject("child", &parent.transform());
  child.SetActive(false);
  // The object is already inactive, so adding the component triggers neither Awake nor OnEnable.
  child.AddComponent<Recorder>(&journal, "child");
  EXPECT_TRUE(Take().empty());

  parent.SetActive(false);
  child.SetActive(true);  // still inactive in the hierarchy
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(Take().empty());

  // The child was switched on while its parent was off, so this is the moment it first becomes
  // active in the hierarchy.
  parent.SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstUpdateAndAfterItsAwake) {
  struct Spawner : Component {
    std::vector<std::string>* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      // Awake and OnEnable run inside AddComponent, which is why they come before "after-spawn" in
      // the journal.
      CreateGameObject("spawned").AddComponent<Recorder>(journal, "spawned");
      journal->push_back("after-spawn");
    }
  };
  engine.time().SetFixedDelta(1.0);
  CreateGameObject("spawner").AddComponent<Spawner>().journal = &journal;
  Step();
  // The spawned object joins too late for this frame's Update, but gets Start and then LateUpdate
  // before the frame ends. Its first Update comes one frame later.
  EXPECT_EQ(Take(), (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable", "after-spawn",
                                              "spawned.Start", "spawned.LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
  GameObject& doomed = CreateGameObject("doomed");
  GameObject& child = CreateGameObject("child", &doomed.transform());
  child.AddComponent<Recorder>(&journal, "child");
  Ref<GameObject> handle(doomed);
  Ref<GameObject> childHandle(child);
  Take();

  Destroy(doomed);
  // Handles turn empty immediately, for the child as well, although both objects still occupy
  // memory. A raw reference gives no such sign.
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
  EXPECT_EQ(engine.activeScene().objectCount(), 2);  // memory lives until the frame ends
  Step();
  EXPECT_EQ(engine.activeScene().objectCount(), 0);
  EXPECT_TRUE(Take().empty());  // no further calls after destruction
}

TEST_F(LifecycleTest, DisabledComponentGetsNoCallsAndStartWaitsForEnable) {
  engine.time().SetFixedDelta(1.0);
  auto& recorder = CreateGameObject("x").AddComponent<Recorder>(&journal, "x");
  // Awake and OnEnable have already run inside AddComponent, so OnDisable follows here, and the
  // Take below discards all three.
  recorder.SetEnabled(false);
  Take();
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{}));
  recorder.SetEnabled(true);
  Step();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
  CreateGameObject("x").AddComponent<Recorder>(&journal, "x");
  auto fixedSteps = [this] { return std::count(journal.begin(), journal.end(), "x.FixedUpdate"); };
  Step(60);  // one second: fifty steps of 0.02 s
  // The count must be exact: rounding in the sum of sixty frame times may not cost the fiftieth
  // step.
  EXPECT_EQ(fixedSteps(), 50);
  Take();
  engine.time().SetTimeScale(0.0f);
  Step(60);
  EXPECT_EQ(fixedSteps(), 0);
}

TEST_F(LifecycleTest, FramesOfExactlyOneFixedStepRunOneStepEach) {
  CreateGameObject("x").AddComponent<Recorder>(&journal, "x");
  // A frame exactly as long as the fixed step is the delicate case, as a tiny shortfall in the
  // accumulated time would skip a step in one frame and run two in another.
  for (int i = 0; i < 100; ++i) engine.Tick(0.02);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "x.FixedUpdate"), 100);
}

TEST_F(LifecycleTest, LongFramesAreNotCappedBelowOneSecond) {
  engine.Tick(0.6);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.6f);
  engine.Tick(1.0);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 1.0f);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveLoadsAndAreFound) {
  struct Keeper : Component {};
  engine.scenes().Register("Level", [](Scene& scene) { scene.CreateObject("level object"); });
  engine.scenes().Load("Level");
  GameObject& kept = CreateGameObject("kept");
  kept.AddComponent<Keeper>();
  // Without this call the object would belong to the active scene and go away with the next load.
  DontDestroyOnLoad(kept);
  Ref<GameObject> keptHandle(kept);

  engine.scenes().Load("Level");
  EXPECT_TRUE(keptHandle);
  EXPECT_EQ(FindObjectOfType<Keeper>(), kept.GetComponent<Keeper>());
  // Just the newly built level object is counted, since the kept one no longer belongs to the
  // active scene.
  EXPECT_EQ(engine.activeScene().objectCount(), 1);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenSwitchesAndNotifies) {
  engine.scenes().Register("Next", [](Scene& scene) { scene.CreateObject("next object"); });
  std::vector<std::string> loaded;
  // The token has to be held until the load is over, because dropping it would end the
  // subscription before the event is raised.
  auto subscription = engine.scenes().sceneLoaded.Subscribe(
      [&](const std::string& name) { loaded.push_back(name); });
  CreateGameObject("old object");

  auto operation = engine.scenes().LoadAsync("Next");
  float lastProgress = -1.0f;
  int frames = 0;
  // The limit of ten frames keeps a load that never finishes from hanging the test.
  while (!operation->isDone() && frames < 10) {
    EXPECT_GE(operation->progress(), lastProgress);
    lastProgress = operation->progress();
    // The old scene stays in place and can be searched for as long as the operation is not done.
    EXPECT_NE(engine.activeScene().Find("old object"), nullptr);
    Step();
    ++frames;
  }
  EXPECT_TRUE(operation->isDone());
  // This value was read before the finishing frame, so at least half the progress must be visible
  // while the load is still under way.
  EXPECT_GE(lastProgress, 0.5f);
  EXPECT_EQ(engine.scenes().activeName(), "Next");
  EXPECT_EQ(engine.activeScene().Find("old object"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Next"}));
}

// A spent copy brought back comes as a new copy of its template would: placed before it wakes,
// awoken, enabled and started afresh, and last in its scene and in the frame's passes.
TEST_F(LifecycleTest, AReissuedObjectComesBackAsANewCopyWould) {
  struct PlacementSeen : Component {
    glm::vec3 seen{0};
    // Records the position at the moment of enabling, which tells whether placement came before
    // the hooks or after them.
    void OnEnable() override { seen = transform().position(); }
  };
  engine.time().SetFixedDelta(1.0);  // no fixed step in a 1/60 s frame
  GameObject& spent = CreateGameObject("spent");
  spent.AddComponent<Recorder>(&journal, "spent");
  const auto& placement = spent.AddComponent<PlacementSeen>();
  CreateGameObject("later").AddComponent<Recorder>(&journal, "later");
  Step();
  spent.SetActive(false);
  Take();

  // The object has been awake before, yet Awake must run again here, unlike on a plain
  // SetActive(true). The rotation is the identity, as glm takes w first.
  Reissue(spent, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(Take(), (std::vector<std::string>{"spent.Awake", "spent.OnEnable"}));
  EXPECT_EQ(placement.seen, glm::vec3(1, 2, 3));
  // "spent" was created before "later", so standing last among the roots shows that it was moved.
  EXPECT_EQ(engine.activeScene().Roots().back(), &spent);
  Step();
  // "later" already started in the first frame, so only "spent" gets a Start, and it now follows
  // "later" in both passes.
  EXPECT_EQ(Take(), (std::vector<std::string>{"spent.Start", "later.Update", "spent.Update",
                                              "later.LateUpdate", "spent.LateUpdate"}));
}

}  // namespace
}  // namespace engine
