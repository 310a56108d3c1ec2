/*
 * Builds the tweens that move, turn and scale a Transform and hands them to the current
 * TweenSystem, with the transform's game object as target. Whole positions, rotations and scales
 * go through TweenProperty with a getter and a setter, while the path and the y-only moves have
 * animation classes of their own. Start values are read in Begin, so a tween sets out from
 * wherever the transform is once its delay has passed. Without a system the caller gets an empty
 * handle.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/engine/game_object.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/tween_system.h"

#include <optional>

namespace engine {
namespace {

// Moves a transform along a spline in local space. The spline's first point is known only when the
// tween starts, so path_ stays empty until Begin, which must run before Apply dereferences it.
class LocalPathAnimation final : public TweenAnimation {
 public:
  LocalPathAnimation(Transform& transform, const std::vector<glm::vec3>& points, int resolution)
      : transform_(&transform), points_(points.begin(), points.end()), resolution_(resolution) {}

  void Begin() override {
    RecycledVector<glm::vec3> through;
    through.reserve(points_.size() + 1);
    // The current position goes in first, so even an empty point list gives the path the one point
    // it requires.
    through.push_back(transform_->localPosition());
    through.insert(through.end(), points_.begin(), points_.end());
    path_.emplace(through, resolution_);
  }
  void Apply(float progress) override { transform_->SetLocalPosition(path_->PointAt(progress)); }

 private:
  // Not owned: the system stops advancing the tween once the target game object is gone.
  Transform* transform_;
  RecycledVector<glm::vec3> points_;
  int resolution_;
  std::optional<CatmullRomPath> path_;
};

const Object* TargetOf(Transform& transform) {
  return &transform.gameObject();
}

// The y of a position only; x and z stay free for other movers.
class PositionYAnimation final : public TweenAnimation {
 public:
  enum class Space { World, Local };
  PositionYAnimation(Transform& transform, Space space, float to)
      : transform_(&transform), space_(space), to_(to) {}

  void Begin() override { from_ = Position().y; }
  void Apply(float progress) override {
    // The position is read afresh on every step, so changes others made to x and z since the last
    // one are written back intact; only y is replaced.
    glm::vec3 position = Position();
    position.y = Interpolate(from_, to_, progress);
    if (space_ == Space::World) {
      transform_->SetPosition(position);
    } else {
      transform_->SetLocalPosition(position);
    }
  }

 private:
  [[nodiscard]] glm::vec3 Position() const {
    return space_ == Space::World ? transform_->position() : transform_->localPosition();
  }

  Transform* transform_;
  Space space_;
  float from_ = 0;
  float to_;
};

TweenHandle TweenY(Transform& transform, float y, float duration, PositionYAnimation::Space space) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return system->Start(TargetOf(transform), duration,
                       std::make_unique<PositionYAnimation>(transform, space, y));
}

}  // namespace

TweenHandle TweenMove(Transform& transform, glm::vec3 position, float duration) {
  // The callbacks outlive this call, so they keep their own copy of the pointer.
  Transform* t = &transform;
  return TweenProperty<glm::vec3>(
      TargetOf(transform), duration, [t] { return t->position(); },
      [t](const glm::vec3& value) { t->SetPosition(value); }, position);
}

TweenHandle TweenMoveY(Transform& transform, float y, float duration) {
  return TweenY(transform, y, duration, PositionYAnimation::Space::World);
}

TweenHandle TweenLocalMoveY(Transform& transform, float y, float duration) {
  return TweenY(transform, y, duration, PositionYAnimation::Space::Local);
}

TweenHandle TweenLocalPath(Transform& transform, const std::vector<glm::vec3>& points,
                           float duration, int resolution) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return system->Start(TargetOf(transform), duration,
                       std::make_unique<LocalPathAnimation>(transform, points, resolution));
}

// The angles become a quaternion before blending, so only the final orientation counts: from 0 to
// 270 degrees about one axis the object turns 90 degrees backwards, and a target of 360 does not
// spin it.
TweenHandle TweenRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
  Transform* t = &transform;
  return TweenProperty<glm::quat>(
      TargetOf(transform), duration, [t] { return t->rotation(); },
      [t](const glm::quat& value) { t->SetRotation(value); }, EulerToQuat(eulerDegrees));
}

TweenHandle TweenLocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
  Transform* t = &transform;
  return TweenProperty<glm::quat>(
      TargetOf(transform), duration, [t] { return t->localRotation(); },
      [t](const glm::quat& value) { t->SetLocalRotation(value); }, EulerToQuat(eulerDegrees));
}

TweenHandle TweenScale(Transform& transform, float scale, float duration) {
  Transform* t = &transform;
  return TweenProperty<glm::vec3>(
      TargetOf(transform), duration, [t] { return t->localScale(); },
      [t](const glm::vec3& value) { t->SetLocalScale(value); }, glm::vec3(scale));
}

}  // namespace engine
