/*
 * Gives every object an id from one process-wide slot table and turns ids back into pointers.
 * Constructors take the next id of the innermost ReservedIds scope, or else a new one, and the
 * destructor releases it. A CloneMap is filled, sealed and then installed by a Scope. Both kinds
 * of scope are per thread and restore their predecessor on ending, so they must end in reverse
 * order.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Slots of every live object; freed slots are reused with a bumped generation.
class HandleTable {
 public:
  // The slot is taken but empty, so the id resolves to null until Fill.
  ObjectId Reserve() { return Allocate(nullptr); }

  void Fill(ObjectId id, Object* object) { slots_[id.index].object = object; }

  ObjectId Allocate(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
  }

  void Release(ObjectId id) {
    Slot& slot = slots_[id.index];
    assert(slot.generation == id.generation && "releasing a stale id");
    slot.object = nullptr;
    // Makes ids already handed out stale: once slot 3 moves to generation 2, {3, 1} no longer
    // resolves. Wrapping skips 0, which marks an id that names nothing.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
  }

  Object* Resolve(ObjectId id) const {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

thread_local const CloneMap* installedCloneMap = nullptr;
thread_local Object::ReservedIds* reservedIds = nullptr;

}  // namespace

ObjectId Object::ReserveId() {
  return Table().Reserve();
}

Object::ReservedIds::ReservedIds(std::vector<ObjectId> ids)
    : ids_(std::move(ids)), previous_(reservedIds) {
  reservedIds = this;
}
Object::ReservedIds::~ReservedIds() {
  reservedIds = previous_;
}
bool Object::ReservedIds::allUsed() const {
  return next_ == ids_.size();
}

ObjectId Object::TakeId(Object* object) {
  // When the innermost scope runs out, ids come from the table, not from an outer scope.
  if (reservedIds && reservedIds->next_ < reservedIds->ids_.size()) {
    const ObjectId id = reservedIds->ids_[reservedIds->next_++];
    Table().Fill(id, object);
    return id;
  }
  return Table().Allocate(object);
}

Object::Object() : id_(TakeId(this)) {}
// The source's destroyed flag is not copied either, so a copy starts undestroyed.
Object::Object(const Object&) : id_(TakeId(this)) {}
Object& Object::operator=(const Object&) {
  return *this;
}
Object::~Object() {
  Table().Release(id_);
}

Object* Object::Resolve(ObjectId id) {
  Object* object = Table().Resolve(id);
  // A destroyed object keeps its slot until its destructor runs, so a matching generation is not
  // enough.
  return object && !object->destroyed() ? object : nullptr;
}

void CloneMap::Add(ObjectId from, ObjectId to) {
  pairs_.emplace_back(from, to);
}

void CloneMap::Seal() {
  std::sort(pairs_.begin(), pairs_.end(),
            [](const auto& a, const auto& b) { return a.first.index < b.first.index; });
}

ObjectId CloneMap::Map(ObjectId id) const {
  auto it = std::lower_bound(
      pairs_.begin(), pairs_.end(), id.index,
      [](const auto& pair, std::uint32_t index) { return pair.first.index < index; });
  // The search compares indexes only, so the generation is checked here: with a pair from {5, 2},
  // {5, 1} comes back unchanged.
  if (it != pairs_.end() && it->first == id) return it->second;
  return id;
}

const CloneMap* CloneMap::Installed() {
  return installedCloneMap;
}

CloneMap::Scope::Scope(const CloneMap& map) : previous_(installedCloneMap) {
  installedCloneMap = &map;
}
CloneMap::Scope::~Scope() {
  installedCloneMap = previous_;
}

}  // namespace engine
