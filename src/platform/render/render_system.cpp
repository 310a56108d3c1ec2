/*
 * Turns the tracked render components into one RenderFrame and hands it to the renderer.
 * Components enter and leave the lists through the static Track and Untrack; AfterLateUpdate
 * samples trails and simulates particles, and Render then reads the lists into frame_. The lists
 * hold bare pointers, so a component must be untracked before it is destroyed. Tracking order
 * matters: it picks the light that counts and settles ties between cameras.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/small_sort.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace engine {
namespace {

// A shadow finds ground at most this far above its object's position (feet sink a little).
constexpr float kGroundTolerance = 0.3f;

// A halo's alpha; it is added onto what lies behind, so a little goes a long way.
constexpr float kHaloAlpha = 0.45f;

double Now() {
  return Engine::Current().time().timeSeconds();
}

// A flame breathes: two waves that never fall in step, phased by where the flame stands so that
// a row of torches does not pulse together. Between 0.85 and 1.
float Flicker(double time, glm::vec3 at) {
  const double phase = at.x * 1.7 + at.z * 2.3;
  // The weights 0.6 and 0.4 sum to 1, so wave stays within -1 to 1 and the result within 0.925
  // plus or minus 0.075. Other weights would break that range.
  const double wave = 0.6 * std::sin(time * 9.0 + phase) + 0.4 * std::sin(time * 23.0 + 2 * phase);
  return static_cast<float>(0.925 + 0.075 * wave);
}

}  // namespace

RenderSystem* RenderSystem::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

// The pointer to member picks the list, so one body serves every component type. Without a current
// engine the call does nothing.
template <class T>
void RenderSystem::Add(std::vector<T*> RenderSystem::*list, T& item) {
  RenderSystem* system = Find();
  if (!system) return;
  std::vector<T*>& items = system->*list;
  // Tracking the same component twice keeps one entry; a second one would draw it twice.
  if (std::find(items.begin(), items.end(), &item) == items.end()) items.push_back(&item);
}

template <class T>
void RenderSystem::Remove(std::vector<T*> RenderSystem::*list, T& item) {
  RenderSystem* system = Find();
  if (!system) return;
  // Erasing keeps the order of the rest, so the next-oldest light takes over when the first goes.
  // An item not in the list is ignored.
  std::erase(system->*list, &item);
}

void RenderSystem::Track(MeshRenderer& renderer) {
  Add(&RenderSystem::meshes_, renderer);
}
void RenderSystem::Untrack(MeshRenderer& renderer) {
  Remove(&RenderSystem::meshes_, renderer);
}
void RenderSystem::Track(Camera& camera) {
  Add(&RenderSystem::cameras_, camera);
}
void RenderSystem::Untrack(Camera& camera) {
  Remove(&RenderSystem::cameras_, camera);
}
void RenderSystem::Track(Light& light) {
  Add(&RenderSystem::lights_, light);
}
void RenderSystem::Untrack(Light& light) {
  Remove(&RenderSystem::lights_, light);
}
void RenderSystem::Track(TrailRenderer& trail) {
  Add(&RenderSystem::trails_, trail);
}
void RenderSystem::Untrack(TrailRenderer& trail) {
  Remove(&RenderSystem::trails_, trail);
}
void RenderSystem::Track(ParticleSystem& particles) {
  Add(&RenderSystem::particleSystems_, particles);
}
void RenderSystem::Untrack(ParticleSystem& particles) {
  Remove(&RenderSystem::particleSystems_, particles);
}
void RenderSystem::Track(BlobShadow& shadow) {
  Add(&RenderSystem::shadows_, shadow);
}
void RenderSystem::Untrack(BlobShadow& shadow) {
  Remove(&RenderSystem::shadows_, shadow);
}

// The first tracked camera with the tag wins whatever its depth. Failing that the lowest depth
// wins, the earliest tracked on a tie, and with no cameras the result is nullptr.
Camera* RenderSystem::mainCamera() const {
  for (Camera* camera : cameras_) {
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  }
  const auto first =
      std::min_element(cameras_.begin(), cameras_.end(),
                       [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return first == cameras_.end() ? nullptr : *first;
}

void RenderSystem::AfterLateUpdate(float delta) {
  const double now = Now();
  for (TrailRenderer* trail : trails_) trail->Sample(now);
  // Deactivating unlists a system, so finished bursts are switched off after the walk.
  finishedBursts_.clear();
  for (ParticleSystem* system : particleSystems_) {
    // Simulate stands left of the && so that every system advances, including those that are not
    // to be deactivated.
    if (system->Simulate(delta) && system->main.deactivateWhenDone) {
      finishedBursts_.push_back(system);
    }
  }
  for (ParticleSystem* system : finishedBursts_) system->gameObject().SetActive(false);
}

void RenderSystem::Render() {
  // Gathering reads placements and nothing else, so a frame nobody looks at can go ungathered.
  if (!renderer_.wantsFrames()) return;
  frame_.Clear();
  GatherCameras();
  GatherLighting();
  for (const MeshRenderer* mesh : meshes_) {
    frame_.meshes.push_back({.shape = mesh->shape,
                             .transform = mesh->transform().localToWorld(),
                             .size = mesh->size,
                             .color = mesh->material.baseColor,
                             .emission = mesh->material.emission(),
                             .transparent = mesh->material.transparent,
                             .layer = mesh->gameObject().layer()});
  }
  GatherHalos();
  GatherShadows();
  for (const ParticleSystem* system : particleSystems_) system->AppendTo(frame_);
  // Trail points are aged against the same clock that stamped them in AfterLateUpdate.
  const double now = Now();
  for (const TrailRenderer* trail : trails_) trail->AppendTo(frame_, now);
  if (renderer_.wantsUi()) buildUi_.Raise(frame_.ui);
  renderer_.DrawFrame(frame_);
}

// Sorts a copy, because mainCamera relies on cameras_ staying in tracking order. The sort is
// stable: depths 1, 0, 1 come out as the 0, then the two 1s in the order they were tracked.
void RenderSystem::GatherCameras() {
  orderedCameras_.assign(cameras_.begin(), cameras_.end());
  StableSortInPlace(orderedCameras_.begin(), orderedCameras_.end(),
                    [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : orderedCameras_) {
    // Taken once per camera, so that matrices, position and viewport all describe the same state.
    const CameraProjection projection = camera->projection();
    frame_.cameras.push_back({.view = projection.ViewMatrix(),
                              .projection = projection.ProjectionMatrix(),
                              .position = projection.position,
                              .viewport = projection.pixelRect,
                              .clear = camera->clear,
                              .cullingMask = camera->cullingMask,
                              .drawsOverUi = camera->drawsOverUi});
  }
}

void RenderSystem::GatherLighting() {
  frame_.sky = settings_.sky;
  frame_.lighting = settings_.lighting;
  // Only the frame's copy is changed, so the fog colour in the settings is back in use once
  // fogFollowsSky is turned off.
  if (settings_.fogFollowsSky) frame_.lighting.fogColor = settings_.sky.horizon;
  if (lights_.empty()) return;
  // Only the light tracked first counts. It replaces direction, colour and intensity; the other
  // lighting values still come from the settings.
  const Light& sun = *lights_.front();
  frame_.lighting.lightDirection = sun.transform().forward();
  frame_.lighting.lightColor = sun.color;
  frame_.lighting.lightIntensity = sun.intensity;
}

void RenderSystem::GatherHalos() {
  const double now = Now();
  for (const MeshRenderer* mesh : meshes_) {
    const glm::vec3 glow = mesh->material.emission();
    if (mesh->material.haloSize <= 0 || glow == glm::vec3(0)) continue;
    const glm::vec3 at = mesh->bounds().center;
    const float breath = settings_.flamesFlicker ? Flicker(now, at) : 1.0f;
    // Size and alpha breathe together: at a breath of 0.85 a halo of size 2 shrinks to 1.7 and its
    // alpha drops from 0.45 to about 0.38.
    frame_.halos.push_back({.position = at,
                            .size = mesh->material.haloSize * breath,
                            .color = glm::vec4(glow, kHaloAlpha * breath),
                            .layer = mesh->gameObject().layer()});
  }
}

// Finds the ground by testing each shadow against the bounds of every receiving mesh, so the cost
// is shadows times meshes, and a shadow lies flat at the top of the bounds even where the mesh
// itself is lower.
void RenderSystem::GatherShadows() {
  for (const BlobShadow* shadow : shadows_) {
    const glm::vec3 position = shadow->transform().position();
    bool found = false;
    float groundHeight = 0;
    for (const MeshRenderer* mesh : meshes_) {
      if (!mesh->receivesBlobShadows) continue;
      const Bounds bounds = mesh->bounds();
      const glm::vec3 low = bounds.min();
      const glm::vec3 high = bounds.max();
      const bool over = position.x >= low.x && position.x <= high.x && position.z >= low.z &&
                        position.z <= high.z;
      // With the object at height 1.0, a top at 1.2 still counts as ground, but one at 1.4 is
      // skipped as being overhead.
      if (!over || high.y > position.y + kGroundTolerance) continue;
      // The highest top that qualifies wins, so a crate on a floor catches the shadow.
      if (!found || high.y > groundHeight) groundHeight = high.y;
      found = true;
    }
    if (!found) continue;
    // Ground within the tolerance may lie above the object; clamping to zero keeps fade from
    // exceeding 1.
    const float height = std::max(0.0f, position.y - groundHeight);
    // With fadeHeight 2 and height 0.5, fade is 0.75: opacity falls to three quarters and the
    // radius grows by 7.5 percent. From fadeHeight upwards no shadow is added.
    const float fade = 1 - std::min(1.0f, height / shadow->fadeHeight);
    if (fade <= 0) continue;
    frame_.shadows.push_back({.center = {position.x, groundHeight, position.z},
                              .radius = shadow->radius * (1 + 0.3f * (1 - fade)),
                              .opacity = shadow->opacity * fade,
                              .layer = shadow->gameObject().layer()});
  }
}

}  // namespace engine
