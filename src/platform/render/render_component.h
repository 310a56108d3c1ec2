#pragma once

#include "platform/engine/component.h"
#include "platform/render/render_system.h"

namespace engine {

// A component the render system draws: it is listed with the system while enabled and active.
// Derived classes that override a hook call this one first.
template <class Self>
class RenderComponent : public Component {
 protected:
  void OnEnable() override { RenderSystem::Track(static_cast<Self&>(*this)); }
  void OnDisable() override { RenderSystem::Untrack(static_cast<Self&>(*this)); }
};

}  // namespace engine
