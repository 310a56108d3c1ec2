#pragma once

#include <cstdint>

#include "data/templates/template_components.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class SkinData;

// Collision groups of one side of the fight. Everything else (floors, walls, loose weapons,
// bombs, arrows) keeps its own group. A fighter's shell (the root collider it stands on) and its
// ragdoll overlap by design, so they ignore each other, and the ragdoll's bones ignore one
// another: an arm posed by inverse kinematics would otherwise shove its own body along the
// stage. Fighters keep apart shell against shell; a shell or bone never meets the other side's
// bones either, since a locked (kinematic) body cannot give way and would launch whatever it
// pressed into the air. Its weapon tip ignores its own shell and bones, so a swing never strikes
// its own wielder, and strikes the other side's shell and bones.
// Arrows fly in a group of their own: only the fighter's blade and the stage stop them. An enemy's
// blade lets them through, so an arrow never silences the blade it passes nor is silenced by it.
inline constexpr std::uint32_t kArrowGroup = 1u << 7;

struct FighterGroups {
  std::uint32_t shell = 0;
  std::uint32_t body = 0;
  std::uint32_t tipPassesThrough = 0;  // what its weapon tip ignores besides its own side
};

inline constexpr FighterGroups kPlayerGroups{1u << 1, 1u << 2};
inline constexpr FighterGroups kEnemyGroups{1u << 3, 1u << 4, kArrowGroup};
inline constexpr std::uint32_t kEveryShell = kPlayerGroups.shell | kEnemyGroups.shell;
inline constexpr std::uint32_t kEveryBody = kPlayerGroups.body | kEnemyGroups.body;

// Touches only the stage (floors and walls), never a weapon: when a hit's cooldown switches the
// shell off, the footing still holds the body on the floor and between the walls.
inline constexpr std::uint32_t kFootingGroup = 1u << 5;
inline constexpr std::uint32_t kStageGroup = kStageCollisionGroup;

void AssignShellGroup(engine::Collider& shell, FighterGroups groups);
// A small sphere at the feet of `root`'s body, in the footing group.
void AddFooting(engine::GameObject& root, float radius);
// An upright body that never turns and stays in its lane, with the capsule shell it stands on
// (in `groups`) over a footing.
struct StandingShell {
  float mass = 1;
  float radius = 0;
  float height = 0;
};
engine::Rigidbody& AddStandingBody(engine::GameObject& root, const StandingShell& shell,
                                   FighterGroups groups);
void AssignTipGroup(engine::Collider& tip, FighterGroups groups);
// Every collider of an instantiated body.
void AssignBodyGroups(const SkinData& body, FighterGroups groups);

}  // namespace game
