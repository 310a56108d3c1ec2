#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// A small number per concrete component class, handed out the first time the class is added:
// lets look-ups ask "is this a T?" once per class instead of casting on every call.
using ComponentTypeId = std::uint32_t;

namespace component_type_detail {
ComponentTypeId NextId();
}  // namespace component_type_detail

template <class T>
ComponentTypeId ComponentTypeIdOf() {
  static const ComponentTypeId id = component_type_detail::NextId();
  return id;
}

// `component` as a T, or null. Bases of Component are answered from a table indexed by the
// concrete class's id, filled by one cast the first time a class is asked about; interfaces
// outside the Component hierarchy fall back to the cast.
template <class T>
T* ComponentAs(Component& component, ComponentTypeId concrete) {
  if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>) {
    enum : std::int8_t { kUnknown = -1, kNo = 0, kYes = 1 };
    static std::vector<std::int8_t> answers;
    if (concrete < answers.size() && answers[concrete] != kUnknown) {
      return answers[concrete] == kYes ? static_cast<T*>(&component) : nullptr;
    }
    T* match = dynamic_cast<T*>(&component);
    if (concrete != 0) {  // 0: a component not added through AddComponent, never cached
      if (concrete >= answers.size()) answers.resize(concrete + 1, kUnknown);
      answers[concrete] = match ? kYes : kNo;
    }
    return match;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

}  // namespace engine
