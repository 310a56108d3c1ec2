#include "platform/render/trail_renderer.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : RenderComponent<TrailRenderer>(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting) {}

void TrailRenderer::Sample(double now) {
  while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
  if (!emitting) return;
  const glm::vec3 position = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance) {
    points_.push_back({position, now});
  }
}

TrailPoint TrailRenderer::Styled(glm::vec3 position, double age) const {
  const float t = time > 0 ? std::clamp(static_cast<float>(age / time), 0.0f, 1.0f) : 1.0f;
  return {position, glm::mix(startWidth, endWidth, t), glm::mix(startColor, endColor, t)};
}

void TrailRenderer::AppendTo(RenderFrame& frame, double now) const {
  if (points_.empty()) return;
  const int first = static_cast<int>(frame.trailPoints.size());
  for (const PathPoint& point : points_) {
    frame.trailPoints.push_back(Styled(point.position, now - point.born));
  }
  const glm::vec3 head = transform().position();
  if (head != points_.back().position) frame.trailPoints.push_back(Styled(head, 0));
  const int count = static_cast<int>(frame.trailPoints.size()) - first;
  frame.trails.push_back({first, count, gameObject().layer()});
}

}  // namespace engine
