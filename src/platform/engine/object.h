#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Identity of a scene object or component: a slot index plus the slot's generation, so that a
// handle to something destroyed (whose slot may since hold something else) is detected.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 is never issued: a default id names nothing

  friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything a weak handle can point at (GameObject and Component).
class Object {
 public:
  Object();
  Object(const Object&);             // a copy is a new object with its own id
  Object& operator=(const Object&);  // keeps this object's id
  virtual ~Object();

  [[nodiscard]] ObjectId id() const { return id_; }
  // True from the moment Destroy is asked for, even though memory is freed at the frame's end.
  [[nodiscard]] bool destroyed() const { return destroyed_; }

  // Resolves an id to its live object; nullptr when destroyed or freed.
  [[nodiscard]] static Object* Resolve(ObjectId id);

  // Ids taken now and handed, in order, to the next objects constructed on this thread while a
  // ReservedIds scope lives. Cloning uses this to know every clone's id before copying fields.
  [[nodiscard]] static ObjectId ReserveId();
  class ReservedIds {
   public:
    explicit ReservedIds(std::vector<ObjectId> ids);
    ~ReservedIds();
    ReservedIds(const ReservedIds&) = delete;
    ReservedIds& operator=(const ReservedIds&) = delete;
    [[nodiscard]] bool allUsed() const;

   private:
    std::vector<ObjectId> ids_;
    std::size_t next_ = 0;
    ReservedIds* previous_;
    friend class Object;
  };

 protected:
  void MarkDestroyed() { destroyed_ = true; }

 private:
  friend class Lifecycle;
  static ObjectId TakeId(Object* object);

  ObjectId id_;
  bool destroyed_ = false;
};

// While cloning a template, maps the template's object ids to their clones' ids. Handles copied
// while a map is installed (that is, while the clone's components are copy-constructed) are
// remapped through it, so references inside the template point inside the clone and
// references to anything else are kept.
class CloneMap {
 public:
  void Add(ObjectId from, ObjectId to);
  void Seal();  // call once every pair is added, before installing
  [[nodiscard]] ObjectId Map(ObjectId id) const;

  [[nodiscard]] static const CloneMap* Installed();

  // Installs the map for the lifetime of the scope.
  class Scope {
   public:
    explicit Scope(const CloneMap& map);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const CloneMap* previous_;
  };

 private:
  std::vector<std::pair<ObjectId, ObjectId>> pairs_;  // sorted by source index once sealed
};

}  // namespace engine
