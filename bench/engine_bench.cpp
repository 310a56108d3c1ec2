// The cost of one engine frame: component updates and waiting routines, no systems.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {

// Times engine ticks of 1/60 s over a scene of spinning components, some of which also host
// endless waiting coroutines. Each routine is started on a spinner and suspends again after every
// wait, so the load persists for the whole run.
struct Spinner : engine::Component {
  float angle = 0.0f;
  void Update() override { angle += engine::Engine::Current().time().deltaTime(); }
};

engine::Routine WaitForever(float seconds) {
  while (true) co_await engine::WaitSeconds(seconds);
}

void BM_FrameWithUpdatesAndRoutines(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  engine::Engine engine;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < components; ++i) {
    spinners.push_back(&engine::CreateGameObject("spinner").AddComponent<Spinner>());
  }
  for (int i = 0; i < routines; ++i) {
    // The modulo needs at least one spinner; 200 routines land on the first 200, with waits from
    // 0.50 to 2.49 s.
    spinners[i % spinners.size()]->StartRoutine(WaitForever(0.5f + 0.01f * static_cast<float>(i)));
  }
  engine.Tick(1.0 / 60.0);
  for (auto _ : state) engine.Tick(1.0 / 60.0);
  state.counters["components"] = components;
  state.counters["routines"] = routines;
}
BENCHMARK(BM_FrameWithUpdatesAndRoutines)->Args({1000, 200})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
