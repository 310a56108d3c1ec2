/*
 * Writes an enemy's spawn and death to the trace, taking the template's name from the enemy and
 * spelling its kind as a lowercase word.
 */
#include "combat/enemies/enemy_trace.h"

#include "combat/enemies/enemy_controller.h"
#include "platform/engine/trace.h"

namespace game {
namespace {

const char* KindName(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Melee:
      return "melee";
    case EnemyKind::Archer:
      return "archer";
    case EnemyKind::Bomber:
      return "bomber";
    case EnemyKind::Flyer:
      return "flyer";
  }
  // Reached only by a value that no case names.
  return "melee";
}

}  // namespace

void TraceEnemySpawned(const EnemyController& enemy) {
  engine::Trace::Record("EnemySpawned",
                        {{"template", enemy.TemplateName()}, {"kind", KindName(enemy.Kind)}});
}

void TraceEnemyDied(const EnemyController& enemy) {
  engine::Trace::Record("EnemyDied", {{"template", enemy.TemplateName()}});
}

}  // namespace game
