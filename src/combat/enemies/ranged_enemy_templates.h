#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class EnemyController;
struct EnemyParams;
struct GameContent;
struct TemplateLibrary;

// Shared by every kind's template: a root tagged "Enemy" whose rigid body keeps upright and in
// its lane, with its shell collider, its footing and its blob shadow.
engine::GameObject& BuildGroundEnemyRoot(const EnemyParams& params, engine::Scene& scene);
// The authored values every enemy kind has.
void CopyEnemyParams(const EnemyParams& params, EnemyController& enemy);

// The archer's, bomber's and flyer's templates, each with its own body, behaviour and props.
// `mesh` is the root's "Mesh" child, under which the body is created.
void BuildArcher(const EnemyParams& params, const GameContent& content,
                 const TemplateLibrary& library, engine::GameObject& root, engine::Transform& mesh);
void BuildBomber(const EnemyParams& params, const GameContent& content,
                 const TemplateLibrary& library, engine::GameObject& root, engine::Transform& mesh);
engine::GameObject& BuildFlyer(const EnemyParams& params, engine::Scene& scene);

}  // namespace game
