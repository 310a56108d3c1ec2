#pragma once

namespace game {

// Singletons and panels remember their scene object in a static weak handle. The handle tests
// empty once its object is gone, so the game itself never needs this; a process that runs
// many games one after another (the test programs) forgets them all between games, so that
// nothing found in one game is handed out in the next.
class RememberedInstances {
 public:
  using Forget = void (*)();
  // Registers a type's forget function; called once per type, from its first Instance().
  static void Add(Forget forget);
  static void ForgetAll();
};

}  // namespace game
