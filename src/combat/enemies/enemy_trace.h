#pragma once

namespace game {

class EnemyController;

// The enemy family's lines in the run's trace: "EnemySpawned" with the template's name and the
// kind ("melee", "archer", "bomber" or "flyer"), and "EnemyDied" with the template's name.
void TraceEnemySpawned(const EnemyController& enemy);
void TraceEnemyDied(const EnemyController& enemy);

}  // namespace game
