/*
 * Turns a list of points into cubic segments and walks them by distance instead of by spline
 * parameter. The constructor does the measuring once: it fits each segment, sums its length in
 * small steps and stores the running totals. PointAt then goes from a fraction to a distance, from
 * the distance to a segment, and through SegmentParameter to a parameter on that segment's cubic.
 */
#include "platform/tween/catmull_rom_path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cassert>

namespace engine {

float CatmullRomPath::Segment::ArcLength(float from, float to) const {
  // Five-point Gauss-Legendre: exact enough for a cubic's speed over a short interval.
  static constexpr std::array<float, 5> kNodes{0.0f, -0.5384693101f, 0.5384693101f, -0.9061798459f,
                                               0.9061798459f};
  static constexpr std::array<float, 5> kWeights{0.5688888889f, 0.4786286705f, 0.4786286705f,
                                                 0.2369268851f, 0.2369268851f};
  const float half = (to - from) * 0.5f;
  const float middle = (to + from) * 0.5f;
  float length = 0.0f;
  for (size_t i = 0; i < kNodes.size(); ++i) {
    length += kWeights[i] * glm::length(Velocity(middle + half * kNodes[i]));
  }
  // The weights sum to 2, the width of [-1,1], so half the interval scales the sum to a length: a
  // constant speed of 3 from 0 to 0.2 gives 3 * 2 * 0.1 = 0.6.
  return length * half;
}

CatmullRomPath::CatmullRomPath(std::span<const glm::vec3> points, int resolution)
    : points_(points.begin(), points.end()), resolution_(std::max(resolution, 1)) {
  assert(!points_.empty() && "a path needs at least one point");
  const int last = static_cast<int>(points_.size()) - 1;
  segments_.reserve(static_cast<std::size_t>(last));
  samples_.reserve(static_cast<std::size_t>(last) * static_cast<std::size_t>(resolution_ + 1));
  cumulative_.reserve(points_.size());
  // The leading zero gives every point an entry, so a single point makes a path of length 0 with
  // no segments.
  cumulative_.push_back(0.0f);
  for (int i = 0; i < last; ++i) {
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    // On a line with p1 = 0 and p2 = 4 the mirrored p0 is -4, so the start tangent 0.5 * (p2 - p0)
    // is 4, the chord itself.
    const glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = i + 2 <= last ? points_[i + 2] : 2.0f * p2 - p1;
    const Segment& segment = segments_.emplace_back(
        Segment{p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3)});
    float along = 0.0f;
    samples_.push_back(0.0f);
    for (int step = 1; step <= resolution_; ++step) {
      along += segment.ArcLength(static_cast<float>(step - 1) / resolution_,
                                 static_cast<float>(step) / resolution_);
      samples_.push_back(along);
    }
    cumulative_.push_back(cumulative_.back() + along);
  }
}

float CatmullRomPath::DistanceToPoint(int index) const {
  return cumulative_[std::clamp<size_t>(index, 0, cumulative_.size() - 1)];
}

float CatmullRomPath::SegmentParameter(int segment, float distanceInSegment) const {
  const auto first = samples_.begin() + static_cast<std::ptrdiff_t>(segment) * (resolution_ + 1);
  // Leaving the first and last samples out of the search keeps both `below` and `above` inside
  // this segment's entries, even for a distance at its very end.
  const auto above = std::upper_bound(first + 1, first + resolution_, distanceInSegment);
  const auto below = above - 1;
  const float step = 1.0f / resolution_;
  const float low = static_cast<float>(below - first) * step;
  const float high = low + step;
  const float span = *above - *below;
  const float wanted = distanceInSegment - *below;
  // Start from the table's straight-line guess, then a few Newton steps on the true length.
  float u = low + (span > 0.0f ? std::clamp(wanted / span, 0.0f, 1.0f) : 0.0f) * step;
  const Segment& curve = segments_[segment];
  for (int iteration = 0; iteration < 3; ++iteration) {
    const float speed = glm::length(curve.Velocity(u));
    // The speed is the divisor of the Newton step, so where the curve nearly stands still the
    // current estimate is kept.
    if (speed <= 1e-6f) break;
    u = std::clamp(u - (curve.ArcLength(low, u) - wanted) / speed, low, high);
  }
  return u;
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
  if (segments_.empty()) return points_.front();
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction >= 1.0f) return points_.back();
  const float distance = fraction * length();
  // With totals 0, 3, 8 and a fraction of 0.5 the distance is 4: the first larger total is 8, so
  // the point lies 1 into segment 1. Segments of zero length are passed over.
  const auto next = std::upper_bound(cumulative_.begin() + 1, cumulative_.end(), distance);
  if (next == cumulative_.end()) return points_.back();
  const int segment = static_cast<int>(next - cumulative_.begin()) - 1;
  return segments_[segment].At(SegmentParameter(segment, distance - cumulative_[segment]));
}

}  // namespace engine
