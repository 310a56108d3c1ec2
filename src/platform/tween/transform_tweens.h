#pragma once

#include "platform/engine/transform.h"
#include "platform/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// Tweens of a scene object's placement. Each dies silently when the object is destroyed.

TweenHandle TweenMove(Transform& transform, glm::vec3 position, float duration);
// World y only; x and z stay free for other movers.
TweenHandle TweenMoveY(Transform& transform, float y, float duration);
TweenHandle TweenLocalMoveY(Transform& transform, float y, float duration);
// From the current local position through every point in order, on a Catmull-Rom curve at
// constant speed; `resolution` steps per segment measure its length.
TweenHandle TweenLocalPath(Transform& transform, const std::vector<glm::vec3>& points,
                           float duration, int resolution = 5);
// To the orientation of `eulerDegrees` the short way round, in world or local space.
TweenHandle TweenRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
TweenHandle TweenLocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
// Local scale to (s, s, s).
TweenHandle TweenScale(Transform& transform, float scale, float duration);

}  // namespace engine
