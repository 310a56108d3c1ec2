/*
 * Bends a chain of bones so its last one reaches the target. Solve copies the joint positions,
 * lets the solver move them, then turns the real bones to match. While enabled, the chain also
 * holds a driver on each bone's rigid body, and gives it back when disabled or cleared.
 */
#include "platform/anim/ik_chain.h"

#include <array>

#include "platform/anim/animation_system.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {
constexpr std::size_t kMaxBones = 16;
}  // namespace

// Held drivers and the registration are not copied; the copy takes its own when enabled.
IKChain::IKChain(const IKChain& other)
    : Component(other), target(other.target), settings(other.settings), bones_(other.bones_) {}

void IKChain::ClearBones() {
  ReleaseAll();
  bones_.clear();
}

void IKChain::AddBone(Transform& bone) {
  bones_.emplace_back(bone);
  // A bone added while disabled is driven later, by OnEnable.
  if (system_) Drive(bone);
}

void IKChain::Drive(Transform& bone) {
  Rigidbody* body = bone.gameObject().GetComponent<Rigidbody>();
  if (!body) return;
  body->AddDriver();
  // One entry per driver added, so ReleaseAll removes exactly as many as were taken.
  driven_.emplace_back(body);
}

void IKChain::ReleaseAll() {
  for (const Ref<Rigidbody>& body : driven_) {
    if (body) body->RemoveDriver();
  }
  driven_.clear();
}

void IKChain::Solve() {
  Transform* goal = target.get();
  const std::size_t count = bones_.size();
  if (!goal || count < 2 || count > kMaxBones) return;
  std::array<Transform*, kMaxBones> bones{};
  std::array<glm::vec3, kMaxBones> joints{};
  for (std::size_t i = 0; i < count; ++i) {
    bones[i] = bones_[i].get();
    // One lost bone skips the whole solve, before any bone has been turned.
    if (!bones[i]) return;
    joints[i] = bones[i]->position();
  }
  SolveFabrik(std::span(joints.data(), count), goal->position(), settings);
  // Root outwards: turning a bone carries everything below it, so each bone's child is read
  // where the turns so far have put it.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const glm::vec3 from = bones[i + 1]->position() - bones[i]->position();
    const glm::vec3 to = joints[i + 1] - bones[i]->position();
    // Only rotations change, so bone lengths stay as they were. With four bones the first three
    // turn, and the last is just carried along.
    bones[i]->SetRotation(RotationBetween(from, to) * bones[i]->rotation());
  }
}

void IKChain::OnEnable() {
  system_ = &AnimationSystem::Of(Engine::Current());
  system_->Register(*this);
  for (const Ref<Transform>& bone : bones_) {
    if (bone) Drive(*bone);
  }
}

void IKChain::OnDisable() {
  ReleaseAll();
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

}  // namespace engine
