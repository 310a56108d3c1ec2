#pragma once
// Turns "these collider pairs touch now" into "these pairs began touching this step".
// Each step the world reports every touching pair (from Bullet's persistent manifolds and from
// swept tests); the tracker sorts them, drops duplicates, and compares against the previous
// step's sorted list. New pairs come out in sorted order, so delivery never depends on the
// order Bullet happened to store its manifolds in. Buffers are reused: no allocation once the
// scene has reached its usual number of contacts.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/physics_types.h"

namespace engine {

class ContactTracker {
 public:
  void Begin() { current_.clear(); }

  // Detail is the caller's own index of what it needs to describe the pair later (a manifold,
  // a sweep hit); it comes back unchanged for pairs that are new.
  void Touch(ColliderId a, ColliderId b, std::uint32_t detail) {
    if (b.index < a.index) std::swap(a, b);
    current_.push_back({a, b, detail});
  }

  // Calls onEnter(a, b, detail) for every pair touching now that was not touching at the end of
  // the previous step, in ascending (a.index, b.index) order with a.index < b.index.
  template <class OnEnter>
  void Finish(OnEnter&& onEnter) {
    std::sort(current_.begin(), current_.end(), &Touching::Before);
    current_.erase(std::unique(current_.begin(), current_.end(), &Touching::SamePair),
                   current_.end());
    auto previous = previous_.begin();
    for (const Touching& pair : current_) {
      while (previous != previous_.end() && Touching::Before(*previous, pair)) ++previous;
      const bool wasTouching = previous != previous_.end() && Touching::SamePair(*previous, pair);
      if (!wasTouching) onEnter(pair.a, pair.b, pair.detail);
    }
    std::swap(previous_, current_);
  }

  // Forgets the collider's pairs: it was switched off, so if it touches again, even before
  // another step has run, that is a new contact.
  void Forget(ColliderId collider) {
    std::erase_if(previous_, [&](const Touching& t) { return t.a == collider || t.b == collider; });
  }

 private:
  struct Touching {
    ColliderId a;
    ColliderId b;
    std::uint32_t detail;

    static std::uint64_t Key(const Touching& t) {
      return (std::uint64_t{t.a.index} << 32) | t.b.index;
    }
    // Ties broken by generation so that a reused slot never passes for its former occupant.
    static bool Before(const Touching& x, const Touching& y) {
      if (Key(x) != Key(y)) return Key(x) < Key(y);
      if (x.a.generation != y.a.generation) return x.a.generation < y.a.generation;
      return x.b.generation < y.b.generation;
    }
    static bool SamePair(const Touching& x, const Touching& y) { return x.a == y.a && x.b == y.b; }
  };

  std::vector<Touching> current_;
  std::vector<Touching> previous_;
};

}  // namespace engine
