#pragma once

namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class LineDraw;

// Builds the drawing area under the interface root `uiParent`: a full-screen, transparent
// "DrawPanel" on a canvas below every other (so buttons and panels drawn over it win the
// pointer), the tutorial hint with a finger, and the trail line in the world strip around
// y = -7 in front of `trailCamera`, which projects the pointer for it. Everything starts hidden
// until the level flow shows the area.
LineDraw& BuildDrawArea(engine::Scene& scene, engine::Transform& uiParent,
                        engine::Camera& trailCamera);

}  // namespace game
