#pragma once

namespace engine {

class GameObject;
class Scene;
class Transform;

// Deep copy of an object hierarchy: objects, transforms and components. Handles inside the
// copied components that point into the source hierarchy are remapped to the copy; handles to
// anything else (other templates, scene objects) are kept.
class Cloner {
 public:
  // The copy keeps the source root's local placement, under `parent` or at the scene root.
  // Create hooks run before this returns when the target scene is live.
  static GameObject& Clone(const GameObject& source, Scene& target, Transform* parent);
};

}  // namespace engine
