#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/engine/object.h"

namespace engine {

// A weak handle to a scene object or component. It tests empty once its target is destroyed
// (from the moment Destroy is called), so callbacks and references held across frames or scene
// loads never dangle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}
  Ref(T& target) : id_(target.id()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  Ref(const Ref& other) : id_(Remapped(other.id_)) {}
  Ref& operator=(const Ref& other) {
    id_ = Remapped(other.id_);
    return *this;
  }

  [[nodiscard]] T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  [[nodiscard]] ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  static ObjectId Remapped(ObjectId id) {
    const CloneMap* map = CloneMap::Installed();
    return map ? map->Map(id) : id;
  }

  ObjectId id_;
};

}  // namespace engine
