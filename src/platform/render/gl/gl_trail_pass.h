#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/gl_objects.h"
#include "platform/render/gl/gl_pass_camera.h"
#include "platform/render/render_frame.h"

namespace engine::gl {

// Every trail as a camera-facing ribbon, built on the CPU and drawn in one call.
class TrailPass {
 public:
  bool Init(std::string* error);
  int Draw(const RenderFrame& frame, LayerMask mask, const PassCamera& camera);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec4 color;
  };

  void AppendRibbon(const TrailPoint* points, int count, glm::vec3 cameraPosition);

  Program program_;
  VertexArray layout_;
  Buffer vertexBuffer_;
  std::size_t vertexCapacity_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine::gl
