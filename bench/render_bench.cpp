// The cost of building and drawing one frame of a busy fight: 2 fighters, 6 enemies, 40 coins,
// 3 particle bursts and a 300-element HUD, through the render components and the render system,
// on the null backend (gathering only) and on the GL backend offscreen (SDL_VIDEODRIVER=offscreen).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/window.h"

namespace {

using engine::PrimitiveShape;

// Builds one fixed scene out of render components, adds a HUD callback, then times engine ticks
// that draw both. The two benchmarks share the scene and the frame loop and differ only in the
// renderer and in whether a window is swapped. An engine and its render system must exist before
// the scene is built, and the returned HUD subscription has to stay alive through the ticks. Draw
// counts are read from the renderer after the last frame.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kHudElements = 300;

// The position is local to the parent, so a part moves with its root, while the size goes to the
// mesh renderer and leaves the transform's scale alone.
void AddPart(engine::GameObject& parent, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
             glm::vec4 color) {
  engine::GameObject& part = engine::CreateGameObject("part", &parent.transform());
  part.transform().SetLocalPosition(at);
  part.AddComponent<engine::MeshRenderer>(shape, size, color);
}

// A body, a head, two arms, two legs, a weapon with a trailing tip, a hat and a shadow.
void AddFighter(glm::vec3 feet, glm::vec4 color) {
  engine::GameObject& root = engine::CreateGameObject("fighter");
  root.transform().SetPosition(feet);
  root.AddComponent<engine::BlobShadow>();
  AddPart(root, PrimitiveShape::kCapsule, {0, 1.1f, 0}, {0.7f, 1.2f, 0.5f}, color);
  AddPart(root, PrimitiveShape::kSphere, {0, 2, 0}, glm::vec3(0.7f), color);
  AddPart(root, PrimitiveShape::kCone, {0, 2.45f, 0}, {0.5f, 0.4f, 0.5f}, {0.2f, 0.2f, 0.2f, 1});
  for (float side : {-1.0f, 1.0f}) {
    AddPart(root, PrimitiveShape::kCylinder, {side * 0.45f, 1.2f, 0}, {0.2f, 0.8f, 0.2f}, color);
    AddPart(root, PrimitiveShape::kCapsule, {side * 0.2f, 0.4f, 0}, {0.25f, 0.8f, 0.25f}, color);
  }
  AddPart(root, PrimitiveShape::kBox, {0.6f, 1.6f, -0.2f}, {0.1f, 1.2f, 0.1f},
          {0.8f, 0.8f, 0.85f, 1});
  // The trail starts at the weapon's upper end: the box is centred at 1.6 and 1.2 tall, so its top
  // is at 1.6 + 0.6 = 2.2.
  engine::GameObject& tip = engine::CreateGameObject("Tip", &root.transform());
  tip.transform().SetLocalPosition({0.6f, 2.2f, -0.2f});
  tip.AddComponent<engine::TrailRenderer>();
}

// Returns the HUD's subscription: the HUD is drawn while it lives.
[[nodiscard]] engine::Subscription BuildFight(engine::RenderSystem& system) {
  engine::GameObject& camera = engine::CreateGameObject("Camera");
  camera.transform().SetPosition({0, 3, -11});
  camera.AddComponent<engine::Camera>().fieldOfView = 40;
  engine::CreateGameObject("Sun").AddComponent<engine::Light>();
  engine::GameObject& stage = engine::CreateGameObject("stage");
  AddPart(stage, PrimitiveShape::kBox, {0, -0.5f, 0}, {12, 1, 5}, {0.55f, 0.7f, 0.45f, 1});
  AddPart(stage, PrimitiveShape::kBox, {-6, 2, 0}, {0.5f, 4, 5}, {0.6f, 0.6f, 0.65f, 1});
  AddPart(stage, PrimitiveShape::kBox, {6, 2, 0}, {0.5f, 4, 5}, {0.6f, 0.6f, 0.65f, 1});
  // Child 0 is the floor because it was added to the stage first; adding another part before it
  // would move the shadow flag to that part.
  stage.transform()
      .child(0)
      .gameObject()
      .GetComponent<engine::MeshRenderer>()
      ->receivesBlobShadows = true;

  AddFighter({-2, 0, 0}, {0.2f, 0.45f, 0.95f, 1});
  AddFighter({-3, 0, 0.5f}, {0.3f, 0.8f, 0.4f, 1});
  for (int enemy = 0; enemy < 6; ++enemy) {
    // The six stand from x = -1 to x = 5 and z = 0 to z = 1, between the walls at -6 and 6.
    AddFighter({-1.0f + enemy * 1.2f, 0, 0.2f * enemy}, {0.9f, 0.25f, 0.2f, 1});
  }
  for (int coin = 0; coin < 40; ++coin) {
    engine::GameObject& cash = engine::CreateGameObject("Cash");
    // Positions come from the index alone, so every run draws the same spread: x within 3 of the
    // centre, heights from 1 to 2.6.
    cash.transform().SetPosition(
        {std::sin(coin * 0.7f) * 3, 1 + (coin % 5) * 0.4f, std::cos(coin * 1.3f)});
    cash.transform().SetEulerAngles({90, coin * 20.0f, 0});
    cash.AddComponent<engine::MeshRenderer>(
        PrimitiveShape::kCylinder, glm::vec3(0.35f, 0.06f, 0.35f), glm::vec4(1, 0.82f, 0.2f, 1));
  }
  for (int burst = 0; burst < 3; ++burst) {
    engine::GameObject& effect = engine::CreateGameObject("HitEffect");
    effect.transform().SetPosition({burst * 2.0f - 2, 1.5f, 0});
    // A lifetime of 100 s spans 6000 ticks of kFrame, so particles do not expire during that many
    // frames.
    effect.AddComponent<engine::ParticleSystem>(
        engine::ParticleBurstSettings{.count = 30, .startLifetime = 100, .gravityModifier = 0});
  }
  // The HUD's elements as plain quads: panels with outlines and shadows, and glyph-sized quads.
  return system.OnBuildUi([](engine::UiDrawList& list) {
    for (int i = 0; i < kHudElements; ++i) {
      engine::UiQuad quad;
      // Twenty columns by fifteen rows; the row relies on integer division before the cast.
      // Element 47 is column 7, row 2, at x = 182, y = 840.
      quad.rect = {static_cast<float>(i % 20) * 26.0f, 900.0f - static_cast<float>(i / 20) * 30.0f,
                   24, 24};
      // The different divisors mix the styles: element 12 has round corners and an outline but a
      // fully transparent shadow, and every sixtieth element has all three.
      quad.cornerRadius = i % 3 == 0 ? 8.0f : 0.0f;
      quad.outlineWidth = i % 4 == 0 ? 2.0f : 0.0f;
      quad.shadowColor = {0, 0, 0, i % 5 == 0 ? 0.3f : 0.0f};
      quad.shadowSoftness = 4;
      list.Add(quad);
    }
  });
}

void RunFrames(benchmark::State& state, engine::Engine& engine, engine::Renderer& renderer,
               engine::Window* window) {
  // This first frame stays outside the timed loop, which keeps one-time start-up work out of the
  // result.
  engine.Tick(kFrame);
  for (auto _ : state) {
    engine.Tick(kFrame);
    if (window) window->SwapBuffers();
  }
  // These figures describe the last frame only, not a sum over the iterations.
  const engine::RenderStats stats = renderer.lastFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["mesh_instances"] = stats.meshInstances;
  state.counters["ui_quads"] = stats.uiQuads;
}

void BM_FightFrameNullBackend(benchmark::State& state) {
  engine::Engine engine;
  engine::NullRenderer renderer;
  // The subscription needs a name: a discarded temporary would end at once and the HUD would not
  // be drawn.
  const engine::Subscription hud = BuildFight(engine.AddSystem<engine::RenderSystem>(renderer));
  RunFrames(state, engine, renderer, nullptr);
}
BENCHMARK(BM_FightFrameNullBackend)->Unit(benchmark::kMicrosecond);

void BM_FightFrameGlBackend(benchmark::State& state) {
  // The final 0 keeps a driver the caller has already set; this has to come before the window
  // opens to have an effect.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  std::unique_ptr<engine::Window> window =
      engine::Window::Open({.title = "bench", .size = {540, 960}, .vsync = false}, &error);
  // Without a window the renderer stays null too, so the single check below covers both failures
  // and reports whichever message was written.
  std::unique_ptr<engine::GlRenderer> renderer =
      window ? engine::GlRenderer::Create(*window, &error) : nullptr;
  if (!renderer) {
    state.SkipWithError(("no GL backend: " + error).c_str());
    return;
  }
  // Declared after the window and renderer, the engine is destroyed before them, so its render
  // system never outlives the renderer it draws with.
  engine::Engine engine;
  const engine::Subscription hud = BuildFight(engine.AddSystem<engine::RenderSystem>(*renderer));
  RunFrames(state, engine, *renderer, window.get());
}
BENCHMARK(BM_FightFrameGlBackend)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
