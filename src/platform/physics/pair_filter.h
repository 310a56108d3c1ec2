#pragma once
// Which pairs of collision objects the broadphase lets through. Bullet's default filter drops
// kinematic-kinematic and kinematic-static pairs; the game needs both (a parry is tip against
// tip, a thrown bomb's trigger must see the floor), so the world replaces it with this rule.

#include <cstdint>

namespace engine {

struct PairFilterInfo {
  bool isStatic = false;        // static geometry: a collider with no body
  std::int64_t ownerBody = -1;  // body slot index, -1 for static geometry
  std::uint32_t group = 0;
  std::uint32_t mask = 0;
  bool touchable = false;  // false for a body whose solid colliders are all disabled
};

// Every pair passes except: something untouchable, two pieces of static geometry, two objects
// of the same body (a body's trigger against its own solids), or groups and masks that miss.
inline bool ShouldPair(const PairFilterInfo& a, const PairFilterInfo& b) {
  if (!a.touchable || !b.touchable) return false;
  if (a.isStatic && b.isStatic) return false;
  if (a.ownerBody >= 0 && a.ownerBody == b.ownerBody) return false;
  return (a.group & b.mask) != 0 && (b.group & a.mask) != 0;
}

}  // namespace engine
