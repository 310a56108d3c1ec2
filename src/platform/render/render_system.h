#pragma once

#include <functional>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/event.h"
#include "platform/render/render_frame.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace engine {

class BlobShadow;
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

// Keeps the lists of enabled render components (filled by their OnEnable and OnDisable),
// advances particles and trails after the game's late update, and in Render gathers one
// RenderFrame, lets the interface add its draw list, and hands the frame to the renderer.
class RenderSystem final : public EngineSystem {
 public:
  explicit RenderSystem(Renderer& renderer) : renderer_(renderer) {}

  // The system of the current engine; nullptr when there is none.
  [[nodiscard]] static RenderSystem* Find();

  static void Track(MeshRenderer& renderer);
  static void Untrack(MeshRenderer& renderer);
  static void Track(Camera& camera);
  static void Untrack(Camera& camera);
  static void Track(Light& light);
  static void Untrack(Light& light);
  static void Track(TrailRenderer& trail);
  static void Untrack(TrailRenderer& trail);
  static void Track(ParticleSystem& particles);
  static void Untrack(ParticleSystem& particles);
  static void Track(BlobShadow& shadow);
  static void Untrack(BlobShadow& shadow);

  [[nodiscard]] Renderer& renderer() const { return renderer_; }
  [[nodiscard]] RenderSettings& settings() { return settings_; }

  // Called each frame with the interface's draw list, emptied, to fill (in window pixels).
  [[nodiscard]] Subscription OnBuildUi(std::function<void(UiDrawList&)> build) {
    return buildUi_.Subscribe(std::move(build));
  }

  [[nodiscard]] Camera* mainCamera() const;
  // The frame handed to the renderer last.
  [[nodiscard]] const RenderFrame& lastFrame() const { return frame_; }

  void AfterLateUpdate(float delta) override;
  void Render() override;

 private:
  template <class T>
  static void Add(std::vector<T*> RenderSystem::*list, T& item);
  template <class T>
  static void Remove(std::vector<T*> RenderSystem::*list, T& item);

  void GatherCameras();
  void GatherLighting();
  void GatherHalos();
  void GatherShadows();

  Renderer& renderer_;
  RenderSettings settings_;
  RenderFrame frame_;
  Event<UiDrawList&> buildUi_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> orderedCameras_;  // by depth, rebuilt each frame in kept storage
  std::vector<Light*> lights_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particleSystems_;
  std::vector<ParticleSystem*> finishedBursts_;  // scratch of AfterLateUpdate
  std::vector<BlobShadow*> shadows_;
};

}  // namespace engine
