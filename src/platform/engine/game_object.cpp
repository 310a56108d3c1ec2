/*
 * Ties an object to its scene's component index and to the lifecycle, and keeps the active flags
 * of a hierarchy in step. SetActive and a change of parent both end in RefreshActiveInHierarchy,
 * which settles the flags and then has Lifecycle run the hooks. Without a current engine the flags
 * still change, but no hook runs.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
  // Children outlive this object: each becomes a root and is marked dirty, as its world placement
  // was built on this parent.
  for (Transform* child : transform_.children_) {
    child->parent_ = nullptr;
    child->staleWorld_ = !child->worldDirty_;
    child->MarkRotationDirty();
  }
  transform_.children_.clear();
  transform_.DetachFromParent();
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::CloneFunction cloner,
                        std::string_view typeName, ComponentTypeId typeId,
                        std::uint8_t frameHooks) {
  // Filled in before the component is indexed and announced, because OnAdded may wake it at once
  // and Register then reads frameHooks_.
  component->gameObject_ = this;
  component->cloner_ = cloner;
  component->typeName_ = typeName;
  component->typeId_ = typeId;
  component->frameHooks_ = frameHooks;
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_->IndexComponent(added);
  if (Engine* engine = Engine::TryCurrent()) engine->lifecycle().OnAdded(added);
}

void GameObject::Detach(Component& component) {
  // Unindexed first, since erasing the owning pointer frees the component.
  scene_->UnindexComponent(component);
  std::erase_if(components_, [&component](const auto& owned) { return owned.get() == &component; });
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  RefreshActiveInHierarchy();
}

void GameObject::UpdateActiveFlags() {
  // Parents are visited before their children, so each object reads a parent flag that is already
  // up to date.
  VisitHierarchy(true, [](const GameObject& visited) {
    auto& object = const_cast<GameObject&>(visited);
    const Transform* up = object.transform_.parent();
    object.activeInHierarchy_ = object.activeSelf_ && (!up || up->gameObject().activeInHierarchy_);
    return true;
  });
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  // No change here means none below either, as when an object under an inactive parent is switched
  // on.
  if (now == activeInHierarchy_) return;
  // Flags of the whole subtree first, so that hooks see a consistent hierarchy.
  UpdateActiveFlags();
  Engine* engine = Engine::TryCurrent();
  if (!engine || destroyed()) return;
  if (now) {
    engine->lifecycle().OnActivated(*this);
  } else {
    engine->lifecycle().OnDeactivated(*this);
  }
}

}  // namespace engine
