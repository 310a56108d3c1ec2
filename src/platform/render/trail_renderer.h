#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_component.h"
#include "platform/render/render_frame.h"

namespace engine {

// A ribbon along the path its object took over the last `time` seconds of game time, widest and
// in `startColor` at the object, narrowing to `endWidth` and `endColor` at the tail. It records
// only while active, enabled and `emitting`.
class TrailRenderer : public RenderComponent<TrailRenderer> {
 public:
  TrailRenderer() = default;
  // A copy (a clone of a template) starts with an empty path.
  TrailRenderer(const TrailRenderer& other);

  float time = 0.4f;  // seconds a point lives
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  glm::vec4 startColor{1, 1, 1, 0.8f};
  glm::vec4 endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;  // world units between recorded points
  bool emitting = true;

  // Forgets the path: the ribbon starts again from where the object is now.
  void Clear() {
    points_.clear();
    oldest_ = 0;
  }
  [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size() - oldest_); }

  // Records the object's position at game time `now` and drops points older than `time`.
  void Sample(double now);
  // Appends the ribbon, oldest point first, ending at the object's current position.
  void AppendTo(RenderFrame& frame, double now) const;

 private:
  struct PathPoint {
    glm::vec3 position;
    double born;
  };
  TrailPoint Styled(glm::vec3 position, double age) const;

  void Forget(std::size_t count);

  // The path, oldest first from `oldest_`: points that age out are skipped rather than erased,
  // and the skipped front is reclaimed only when the buffer is full, so a trail that keeps
  // moving reuses one buffer instead of allocating as it goes.
  std::vector<PathPoint> points_;
  std::size_t oldest_ = 0;
};

}  // namespace engine
