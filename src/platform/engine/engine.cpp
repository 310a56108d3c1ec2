/*
 * Advances the engine one frame at a time and gives game code its free functions for creating,
 * copying, moving and destroying objects. In Tick the clock and input come first, component passes
 * alternate with system hooks, and freeing and scene changes come last. The free functions hold no
 * state of their own and find the lifecycle and the scenes through currentEngine where they need
 * them.
 */
#include "platform/engine/engine.h"

#include <cassert>

#include "platform/engine/cloner.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine() : previous_(currentEngine), scenes_(lifecycle_) {
  currentEngine = this;
}

Engine::~Engine() {
  Engine* outer = currentEngine;
  currentEngine = this;  // hooks that run during shutdown see this engine
  // The scenes shut down before the systems are cleared, so a shutdown hook can still reach a
  // system through GetSystem.
  scenes_.Shutdown();
  systems_.clear();
  // If this engine was the current one, the engine before it takes over again; otherwise the
  // current one stays.
  currentEngine = outer == this ? previous_ : outer;
}

Engine& Engine::Current() {
  assert(currentEngine && "no engine is running");
  return *currentEngine;
}

Engine* Engine::TryCurrent() {
  return currentEngine;
}

void Engine::Tick(double realSeconds) {
  time_.BeginFrame(realSeconds);
  input_.Sample(time_.frameCount());

  RunFixedSteps();

  lifecycle_.RunUpdate();
  lifecycle_.FlushStarts();
  routines_.ResumeReady();
  // Read once, so AfterUpdate, Animate and AfterLateUpdate are handed the same value.
  const float delta = time_.deltaTime();
  ForEachSystem([delta](EngineSystem& system) { system.AfterUpdate(delta); });
  ForEachSystem([delta](EngineSystem& system) { system.Animate(delta); });
  lifecycle_.RunLateUpdate();
  ForEachSystem([delta](EngineSystem& system) { system.AfterLateUpdate(delta); });
  ForEachSystem([](EngineSystem& system) { system.Render(); });

  lifecycle_.FlushStarts();
  routines_.ResumeEndOfFrame();
  ForEachSystem([](EngineSystem& system) { system.EndOfFrame(); });
  lifecycle_.CollectDestroyed();
  if (scenes_.loading()) {
    ForEachSystem([](EngineSystem& system) { system.BeforeSceneUnload(); });
  }
  scenes_.EndOfFrame();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  // Set before the hooks run, so they read the new state and a nested call with the same value
  // returns at once.
  applicationPaused_ = paused;
  ForEachSystem([paused](EngineSystem& system) { system.OnApplicationPause(paused); });
  applicationPause.Raise(paused);
}

// Time left over carries into the next frame: with a step of 0.02 s and nothing saved up, a 0.05 s
// frame runs two steps and keeps 0.01 s. The step must be above zero for the loop to end.
void Engine::RunFixedSteps() {
  const double step = time_.fixedDeltaSeconds();
  fixedAccumulator_ += time_.deltaSeconds();
  // A step is owed once the accumulated time reaches it, give or take rounding of 1/60 s frames.
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    lifecycle_.RunFixedUpdate();
    ForEachSystem([step](EngineSystem& system) { system.FixedStep(static_cast<float>(step)); });
  }
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
  return scene.CreateObject(std::move(name), parent);
}

void Destroy(GameObject& object) {
  Engine::Current().lifecycle().Destroy(object);
}
void Destroy(Component& component) {
  Engine::Current().lifecycle().Destroy(component);
}

GameObject& Instantiate(const GameObject& source, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
  return Cloner::Clone(source, scene, parent);
}

GameObject& Instantiate(const GameObject& source, glm::vec3 position, glm::quat rotation) {
  Engine& engine = Engine::Current();
  engine.lifecycle().BeginBatch();  // hooks see the requested placement
  GameObject& copy = Cloner::Clone(source, engine.activeScene(), nullptr);
  copy.transform().SetPositionAndRotation(position, rotation);
  engine.lifecycle().EndBatch();
  return copy;
}

GameObject& Reissue(GameObject& object, glm::vec3 position, glm::quat rotation) {
  Lifecycle& lifecycle = Engine::Current().lifecycle();
  // Clears the awoken and started marks; without this, activation would run OnEnable but neither
  // Awake nor Start.
  lifecycle.Renew(object);
  lifecycle.BeginBatch();  // hooks see the requested placement
  object.transform().SetPositionAndRotation(position, rotation);
  object.SetActive(true);
  lifecycle.EndBatch();
  return object;
}

void DontDestroyOnLoad(GameObject& object) {
  // The move starts from the root, so a call on a child takes the hierarchy it belongs to.
  Transform& root = object.transform().root();
  Scene& from = root.gameObject().scene();
  Scene& to = Engine::Current().persistentScene();
  if (&from == &to) return;
  for (auto& moved : from.Release(root.gameObject())) to.Adopt(std::move(moved));
}

GameObject* FindWithTag(std::string_view tag) {
  Engine& engine = Engine::Current();
  if (GameObject* found = engine.activeScene().FindWithTag(tag)) return found;
  return engine.persistentScene().FindWithTag(tag);
}

}  // namespace engine
