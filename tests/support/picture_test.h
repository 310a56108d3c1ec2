#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/gl/gl_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"

namespace test_support {

// A test that takes pictures for a person to look at: skipped unless the environment variable
// `folderVariable` names a folder to write them to, and unless an offscreen GL context can be
// made (SDL_VIDEODRIVER=offscreen needs no display).
class PictureTest : public ::testing::Test {
 protected:
  void OpenRenderer(const char* folderVariable, glm::ivec2 size = {540, 960}) {
    const char* folder = std::getenv(folderVariable);
    if (!folder) GTEST_SKIP() << "set " << folderVariable << " to a folder to take the pictures";
    folder_ = folder;
    std::string error;
    window_ = engine::Window::Open({.title = "shots", .size = size}, &error);
    if (!window_) GTEST_SKIP() << error;
    renderer_ = engine::GlRenderer::Create(*window_, &error);
    ASSERT_NE(renderer_, nullptr) << error;
  }

  void Shoot(const std::string& name) {
    std::string error;
    EXPECT_TRUE(engine::WriteScreenshotPng(*renderer_, folder_ + "/" + name + ".png", &error))
        << error;
  }

  std::string folder_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::GlRenderer> renderer_;
};

}  // namespace test_support
