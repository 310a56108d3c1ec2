#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// The won chapter's confetti: bright bursts high above `fighter`, inactive until the win
// activates it (each burst plays as it becomes active).
engine::GameObject& BuildConfetti(engine::Scene& scene, engine::Transform& fighter);

}  // namespace game
