/*
 * Keeps one process-wide list of reset callbacks and runs them in the order they were added;
 * running them does not empty the list, because each type registers only once.
 */
#include "core/remembered_instances.h"

#include <vector>

namespace game {
namespace {

std::vector<RememberedInstances::Forget>& Registered() {
  // Built on first use, so it is ready however early the first Add comes.
  static std::vector<RememberedInstances::Forget> forgets;
  return forgets;
}

}  // namespace

void RememberedInstances::Add(Forget forget) {
  Registered().push_back(forget);
}

void RememberedInstances::ForgetAll() {
  for (Forget forget : Registered()) forget();
}

}  // namespace game
