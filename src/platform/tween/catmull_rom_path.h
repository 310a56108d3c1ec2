#pragma once

#include <glm/vec3.hpp>

#include <initializer_list>
#include <span>

#include "platform/engine/recycled_blocks.h"

namespace engine {

// A Catmull-Rom spline through every point, walked at constant speed. Each segment's arc
// length is tabulated at `resolution` steps of the spline parameter; a distance along the path
// is found in that table and then solved for exactly on the curve. The ends are extended by
// reflecting their neighbours, so the path starts and ends moving along its first and last
// chord. Its tables are recycled, as a swinging arm builds a path on every pass.
class CatmullRomPath {
 public:
  CatmullRomPath(std::span<const glm::vec3> points, int resolution);
  CatmullRomPath(std::initializer_list<glm::vec3> points, int resolution)
      : CatmullRomPath(std::span(points.begin(), points.size()), resolution) {}

  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  // Distance along the path at which point `index` is reached.
  float DistanceToPoint(int index) const;
  // `fraction` of the whole length, clamped to [0,1]; 1 is exactly the last point.
  glm::vec3 PointAt(float fraction) const;

 private:
  // C(u) = a + b u + c u^2 + d u^3 for u in [0,1] between two points.
  struct Segment {
    glm::vec3 a, b, c, d;
    glm::vec3 At(float u) const { return a + u * (b + u * (c + u * d)); }
    glm::vec3 Velocity(float u) const { return b + u * (2.0f * c + u * 3.0f * d); }
    float ArcLength(float from, float to) const;
  };

  float SegmentParameter(int segment, float distanceInSegment) const;

  RecycledVector<glm::vec3> points_;
  RecycledVector<Segment> segments_;
  int resolution_;
  // Per segment `resolution_ + 1` arc lengths from the segment's start at u = k/resolution.
  RecycledVector<float> samples_;
  // Distance from the path's start to each point.
  RecycledVector<float> cumulative_;
};

}  // namespace engine
