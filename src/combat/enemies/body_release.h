#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {

class SkinData;

// Lets a dead enemy's body go as a loose ragdoll that carries the death's knock-back: the
// standing enemy's shadow goes, the body's animation stops (from now on physics alone moves
// it), its ragdoll unlocks and every bone takes on `knockBack`.
void ReleaseBody(engine::GameObject& enemy, const SkinData* body, glm::vec3 knockBack);

}  // namespace game
