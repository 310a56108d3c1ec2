#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"

namespace engine {

// An engine with a render system on the null backend, stepped at 60 frames a second.
class NullRenderFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  NullRenderFixture() : system(engine.AddSystem<RenderSystem>(renderer)) {}

  // Runs one frame and returns what it handed to the renderer.
  const RenderFrame& Frame() {
    engine.Tick(kFrame);
    return system.lastFrame();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine.Tick(kFrame);
  }

  Engine engine;
  NullRenderer renderer;
  RenderSystem& system;
};

}  // namespace engine
