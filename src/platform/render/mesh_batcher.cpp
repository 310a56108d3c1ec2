/*
 * Turns a frame's mesh list into instances in drawing order, plus batches that index into them.
 * Draws that pass the layer mask go into one opaque bucket per shape or a transparent list keyed
 * by distance. The buckets are written out first, so that blending finds opaque surfaces already
 * drawn.
 */
#include "platform/render/mesh_batcher.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

namespace engine {
namespace {

MeshInstance ToInstance(const MeshDraw& draw) {
  return {draw.transform, draw.size, draw.color, draw.emission};
}

// Call once right after each push to plan.instances, since it files the last one. Transparent box,
// box, sphere, box give batches of 2, 1 and 1.
void AppendRun(MeshBatchPlan& plan, PrimitiveShape shape, bool transparent) {
  const int index = static_cast<int>(plan.instances.size()) - 1;
  if (!plan.batches.empty()) {
    MeshBatch& last = plan.batches.back();
    if (last.shape == shape && last.transparent == transparent &&
        last.firstInstance + last.instanceCount == index) {
      ++last.instanceCount;
      return;
    }
  }
  plan.batches.push_back({shape, index, 1, transparent});
}

}  // namespace

void PlanMeshBatches(std::span<const MeshDraw> meshes, LayerMask cullingMask,
                     glm::vec3 cameraPosition, MeshBatchPlan& plan) {
  plan.instances.clear();
  plan.batches.clear();

  std::array<std::vector<const MeshDraw*>, kPrimitiveShapeCount> opaqueByShape;
  std::vector<std::pair<float, const MeshDraw*>> transparent;
  for (const MeshDraw& draw : meshes) {
    if ((cullingMask & LayerBit(draw.layer)) == 0) continue;
    if (draw.transparent) {
      // Column 3 holds the world position; squared distance sorts the same without a square root.
      const glm::vec3 offset = glm::vec3(draw.transform[3]) - cameraPosition;
      transparent.emplace_back(glm::dot(offset, offset), &draw);
    } else {
      opaqueByShape[static_cast<int>(draw.shape)].push_back(&draw);
    }
  }

  for (const auto& shapeDraws : opaqueByShape) {
    for (const MeshDraw* draw : shapeDraws) {
      plan.instances.push_back(ToInstance(*draw));
      AppendRun(plan, draw->shape, false);
    }
  }
  // Stable, so draws at equal distance keep their list order.
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [distance, draw] : transparent) {
    plan.instances.push_back(ToInstance(*draw));
    AppendRun(plan, draw->shape, true);
  }
}

}  // namespace engine
