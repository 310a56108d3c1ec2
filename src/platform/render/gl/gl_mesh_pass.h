#pragma once

#include <array>
#include <string>

#include "platform/render/gl/gl_objects.h"
#include "platform/render/gl/gl_pass_camera.h"
#include "platform/render/mesh_batcher.h"

namespace engine::gl {

// Lit primitive meshes, instanced: one draw call per batch of the plan.
class MeshPass {
 public:
  bool Init(std::string* error);

  // Uploads the plan's instances; then DrawOpaque and DrawTransparent draw its batches.
  void Upload(const MeshBatchPlan& plan);
  int DrawOpaque(const MeshBatchPlan& plan, const PassCamera& camera);
  int DrawTransparent(const MeshBatchPlan& plan, const PassCamera& camera);

 private:
  struct ShapeMesh {
    Buffer vertices;
    Buffer indices;
    VertexArray layout;
    GLsizei indexCount = 0;
  };

  int DrawBatches(const MeshBatchPlan& plan, const PassCamera& camera, bool transparent);
  void PointInstanceAttributes(int firstInstance) const;

  Program program_;
  Buffer instances_;
  std::size_t instanceCapacity_ = 0;
  std::array<ShapeMesh, kPrimitiveShapeCount> shapes_;
};

}  // namespace engine::gl
