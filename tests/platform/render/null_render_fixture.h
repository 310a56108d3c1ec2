#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"

namespace test_support {

// An engine with a render system on the null backend, stepped at 60 frames a second.
class NullRenderFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  NullRenderFixture() : system(engine.AddSystem<engine::RenderSystem>(renderer)) {}

  // Runs one frame and returns what it handed to the renderer.
  const engine::RenderFrame& Frame() {
    engine.Tick(kFrame);
    return system.lastFrame();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine.Tick(kFrame);
  }

  engine::Engine engine;
  engine::NullRenderer renderer;
  engine::RenderSystem& system;
};

}  // namespace test_support
