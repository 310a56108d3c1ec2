#pragma once

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

// The object whose body a touched collider belongs to, or null for the stage's colliders, which
// have none. A fighter's shell is more than its root collider (its flank sits on a child), and
// every part of it answers as the fighter.
inline engine::GameObject* TouchedBody(const engine::Collider& collider) {
  engine::Rigidbody* body = collider.attachedRigidbody();
  return body ? &body->gameObject() : nullptr;
}

}  // namespace game
