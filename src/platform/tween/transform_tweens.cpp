#include "platform/tween/transform_tweens.h"

#include "platform/engine/game_object.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/tween_system.h"

#include <optional>

namespace engine {
namespace {

class LocalPathAnimation final : public TweenAnimation {
 public:
  LocalPathAnimation(Transform& transform, std::vector<glm::vec3> points, int resolution)
      : transform_(&transform), points_(std::move(points)), resolution_(resolution) {}

  void Begin() override {
    std::vector<glm::vec3> through{transform_->localPosition()};
    through.insert(through.end(), points_.begin(), points_.end());
    path_.emplace(std::move(through), resolution_);
  }
  void Apply(float progress) override { transform_->SetLocalPosition(path_->PointAt(progress)); }

 private:
  Transform* transform_;
  std::vector<glm::vec3> points_;
  int resolution_;
  std::optional<CatmullRomPath> path_;
};

const Object* TargetOf(Transform& transform) {
  return &transform.gameObject();
}

using PositionGetter = glm::vec3 (Transform::*)() const;
using PositionSetter = void (Transform::*)(glm::vec3);

// The y of a position only; x and z stay free for other movers.
TweenHandle TweenY(Transform& transform, float y, float duration, PositionGetter get,
                   PositionSetter set) {
  Transform* t = &transform;
  return TweenProperty<float>(
      TargetOf(transform), duration, [t, get] { return (t->*get)().y; },
      [t, get, set](const float& value) {
        glm::vec3 position = (t->*get)();
        position.y = value;
        (t->*set)(position);
      },
      y);
}

}  // namespace

TweenHandle TweenMove(Transform& transform, glm::vec3 position, float duration) {
  Transform* t = &transform;
  return TweenProperty<glm::vec3>(
      TargetOf(transform), duration, [t] { return t->position(); },
      [t](const glm::vec3& value) { t->SetPosition(value); }, position);
}

TweenHandle TweenMoveY(Transform& transform, float y, float duration) {
  return TweenY(transform, y, duration, &Transform::position, &Transform::SetPosition);
}

TweenHandle TweenLocalMoveY(Transform& transform, float y, float duration) {
  return TweenY(transform, y, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle TweenLocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                           int resolution) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return {};
  return system->Start(
      TargetOf(transform), duration,
      std::make_unique<LocalPathAnimation>(transform, std::move(points), resolution));
}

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
