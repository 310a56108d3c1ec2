#pragma once

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_frame.h"

namespace engine {

// One mesh as the GPU reads it, per instance. Tightly packed floats.
struct MeshInstance {
  glm::mat4 transform{1};
  glm::vec3 size{1, 1, 1};
  glm::vec4 color{1, 1, 1, 1};
  glm::vec3 emission{0, 0, 0};
};

// A run of instances of one shape drawn by one instanced draw call.
struct MeshBatch {
  PrimitiveShape shape = PrimitiveShape::kBox;
  int firstInstance = 0;
  int instanceCount = 0;
  bool transparent = false;
};

// What one camera draws of the frame's meshes: opaque instances grouped by shape (one batch per
// shape), then transparent ones from far to near, split only where the shape changes.
struct MeshBatchPlan {
  std::vector<MeshInstance> instances;
  std::vector<MeshBatch> batches;
};

void PlanMeshBatches(std::span<const MeshDraw> meshes, LayerMask cullingMask,
                     glm::vec3 cameraPosition, MeshBatchPlan& plan);

}  // namespace engine
