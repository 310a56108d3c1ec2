/*
 * Records an object's path and turns it into a ribbon. Sample expires old points and adds one once
 * the object has moved far enough; AppendTo styles the live points by age.
 */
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
  // Points are stored in order of birth, so counting stops at the first one still young enough.
  std::size_t aged = 0;
  while (oldest_ + aged < points_.size() && now - points_[oldest_ + aged].born >= time) ++aged;
  Forget(aged);
  if (!emitting) return;
  const glm::vec3 position = transform().position();
  const bool empty = oldest_ == points_.size();
  if (empty || glm::distance(points_.back().position, position) >= minVertexDistance) {
    // Shifting the live points down frees room just before push_back would have to reallocate.
    if (points_.size() == points_.capacity() && oldest_ > 0) {
      points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(oldest_));
      oldest_ = 0;
    }
    points_.push_back({position, now});
  }
}

void TrailRenderer::Forget(std::size_t count) {
  oldest_ += count;
  if (oldest_ == points_.size()) Clear();
}

TrailPoint TrailRenderer::Styled(glm::vec3 position, double age) const {
  // With time 0.4 and age 0.1, t is 0.25, so width 0.2 tapering to 0 gives 0.15. A time of zero
  // takes the tail style instead of dividing by zero.
  const float t = time > 0 ? std::clamp(static_cast<float>(age / time), 0.0f, 1.0f) : 1.0f;
  return {position, glm::mix(startWidth, endWidth, t), glm::mix(startColor, endColor, t)};
}

void TrailRenderer::AppendTo(RenderFrame& frame, double now) const {
  if (oldest_ == points_.size()) return;
  const int first = static_cast<int>(frame.trailPoints.size());
  for (std::size_t i = oldest_; i < points_.size(); ++i) {
    frame.trailPoints.push_back(Styled(points_[i].position, now - points_[i].born));
  }
  const glm::vec3 head = transform().position();
  // Joins the ribbon to the object when it has moved less than minVertexDistance since the last
  // point.
  if (head != points_.back().position) frame.trailPoints.push_back(Styled(head, 0));
  const int count = static_cast<int>(frame.trailPoints.size()) - first;
  frame.trails.push_back({first, count, gameObject().layer()});
}

}  // namespace engine
