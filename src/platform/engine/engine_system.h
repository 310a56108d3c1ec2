#pragma once

namespace engine {

// A subsystem plugged into the frame: physics, animation, tweens, the camera rig, rendering,
// audio. Each hook runs once per frame (FixedStep once per fixed step) at its point in the
// frame order that Engine::Tick documents. All run on the main thread.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  // After every component's FixedUpdate of this step: the physics step and its contacts.
  virtual void FixedStep(float /*fixedDelta*/) {}
  // After Update and the routines: tweens and delayed calls.
  virtual void AfterUpdate(float /*delta*/) {}
  // Before LateUpdate: animation, then inverse kinematics.
  virtual void Animate(float /*delta*/) {}
  // After LateUpdate: the camera rig.
  virtual void AfterLateUpdate(float /*delta*/) {}
  // Draw the frame.
  virtual void Render() {}
  // After the end-of-frame routines, before destroyed objects are freed.
  virtual void EndOfFrame() {}
  // A scene is about to be replaced; its objects are still alive.
  virtual void BeforeSceneUnload() {}
  // The app went to the background (true: no frames until it returns) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
