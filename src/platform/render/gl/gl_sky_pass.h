#pragma once

#include <string>

#include "platform/render/gl/gl_objects.h"
#include "platform/render/gl/gl_pass_camera.h"

namespace engine::gl {

// A vertical gradient behind everything, with a soft glow around the sun, in one full-screen
// triangle.
class SkyPass {
 public:
  bool Init(std::string* error);
  int Draw(const PassCamera& camera);

 private:
  Program program_;
  VertexArray emptyLayout_;
};

}  // namespace engine::gl
