/*
 * Plays clips on the bones below an object by writing local rotations. Play picks a clip, binds
 * bones to channels if needed and records where each bone stands; Advance then moves the clocks
 * and blends from there to the sampled pose. Enabling registers with the animation system, which
 * drives Advance.
 */
#include "platform/anim/animator.h"

#include <algorithm>

#include "platform/anim/animation_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

// Copies only the settings: channels point at the source's own bones, so the copy binds its own on
// its first Play.
Animator::Animator(const Animator& other)
    : Component(other),
      library(other.library),
      states(other.states),
      defaultState(other.defaultState),
      crossFade(other.crossFade) {}

const AnimationClip* Animator::FindClip(std::string_view state) const {
  if (!library) return nullptr;
  // A state outside a non-empty list counts as missing even if the library has it.
  if (!states.empty() && std::find(states.begin(), states.end(), state) == states.end()) {
    return nullptr;
  }
  for (const AnimationClip& clip : *library) {
    if (clip.state == state) return &clip;
  }
  return nullptr;
}

void Animator::BindBones() {
  bound_ = true;
  boundLibrary_ = library;
  boundStates_ = states;
  channels_.clear();
  if (!library) return;
  for (const AnimationClip& clip : *library) {
    if (!FindClip(clip.state)) continue;
    for (const BoneMotion& motion : clip.motions) {
      // One channel per bone, however many clips move it.
      const bool known = std::any_of(channels_.begin(), channels_.end(),
                                     [&](const Channel& c) { return c.bone == motion.bone; });
      if (known) continue;
      Transform* found = nullptr;
      gameObject().VisitHierarchy(true, [&](const GameObject& object) {
        if (object.name() == motion.bone) found = &const_cast<GameObject&>(object).transform();
        // Returning false ends the walk at the first object with that name.
        return found == nullptr;
      });
      if (!found) continue;  // a body without that bone simply does not move it
      // The rotation at binding becomes the rest pose that clip offsets are added to.
      channels_.push_back({motion.bone, Ref<Transform>(found), found->localRotation()});
    }
  }
}

void Animator::Play(std::string_view state) {
  const AnimationClip* clip = FindClip(state);
  if (!clip) {
    Log::Warning("Animator on '" + gameObject().name() + "' has no state '" + std::string(state) +
                 "'");
    return;
  }
  // Binding comes before the loop below, since it rebuilds the channels and their fade starts.
  if (!bound_ || boundLibrary_ != library || boundStates_ != states) BindBones();
  for (Channel& channel : channels_) {
    if (channel.transform) channel.fadeFrom = channel.transform->localRotation();
  }
  playing_ = library;
  clip_ = clip;
  time_ = 0.0f;
  fade_ = 0.0f;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return clip_ ? clip_->state : none;
}

void Animator::Advance(float delta) {
  if (!clip_) return;
  time_ += delta;
  fade_ += delta;
  // A finished pulse hands over here, and Play resets both clocks, so time past its end is
  // dropped. With no next state the clip just stays current.
  if (clip_->finished(time_) && !clip_->next.empty()) {
    Play(clip_->next);
    if (!clip_) return;
  }
  // With a fade of 0.15 s, 0.05 s after Play the pose is a third of the way over.
  const float blend = crossFade > 0.0f ? std::min(fade_ / crossFade, 1.0f) : 1.0f;
  for (Channel& channel : channels_) {
    Transform* bone = channel.transform.get();
    if (!bone) continue;
    // A bone the current clip does not move fades back to rest.
    glm::quat pose = channel.rest;
    for (const BoneMotion& motion : clip_->motions) {
      if (motion.bone == channel.bone) {
        pose = channel.rest * EulerToQuat(clip_->Sample(motion, time_));
        break;
      }
    }
    bone->SetLocalRotation(blend < 1.0f ? glm::slerp(channel.fadeFrom, pose, blend) : pose);
  }
}

void Animator::OnEnable() {
  system_ = &AnimationSystem::Of(Engine::Current());
  system_->Register(*this);
  // A clip already chosen is kept, so enabling again resumes it at the time where it stopped.
  if (!clip_ && !defaultState.empty()) Play(defaultState);
}

void Animator::OnDisable() {
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

}  // namespace engine
