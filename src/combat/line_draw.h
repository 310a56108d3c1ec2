#pragma once

#include "core/singleton.h"
#include "platform/engine/ref.h"

namespace engine {
class Camera;
class CanvasGroup;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// The strip of the world the trail keeps to, far below the stage; its own camera frames it.
struct TrailStrip {
  float minX, maxX, minY, maxY;
};
inline constexpr TrailStrip kTrailStrip{-0.5f, 0.5f, -7.3f, -6.7f};
// The trail's distance in front of that camera, world units.
inline constexpr float kTrailDepth = 1;

// The drawing area laid over the game view: it decides whether a press began inside it, draws
// a trail that follows the finger inside a small strip of the world, starts the section on the
// first press of a level and shows the two tutorial hints.
class LineDraw : public Singleton<LineDraw> {
 public:
  engine::Ref<engine::GameObject> TutorialText;  // carries a Text; its first text is authored
  engine::Ref<engine::Transform> Line;           // carries the trail renderer
  engine::Ref<engine::CanvasGroup> CanvasGroup;  // opacity of the drawing area's interface
  engine::Ref<engine::GameObject> DrawPanel;     // the area itself, tagged "DrawPanel"
  engine::Ref<engine::Camera> Camera;            // projects the pointer for the trail
  // The stroke's round head under the fingertip, a child of Line, shown while the finger that
  // steers is down: without it the tapering trail reads as a blade lying on the floor.
  engine::Ref<engine::GameObject> TouchMark;

  // Whether the latest processed press began over the drawing area; the fighter's hand follows
  // the finger only then.
  static inline bool InDrawArea = false;
  bool Active = false;  // shown and processing input

  void ShowPanel();
  void HidePanel();
  // Step 2 shows the parry hint; any other step keeps the authored text.
  void ShowTutorial(int step);

  // Whether the interface element nearest the viewer under the pointer is the drawing area: a
  // button drawn over the area wins.
  [[nodiscard]] static bool IsMouseInDrawArea();

  // The first press of a section starts it; over the tutorial it also enters play.
  void OnDraw();

 protected:
  // Before the fighter's Update, so the hand reads InDrawArea of this frame's press.
  [[nodiscard]] int ExecutionOrder() const override { return -10; }
  void Start() override;
  void Update() override;

 private:
  void HandlePathDrawing();
  void ClearTrail();
};

// Builds the drawing area under the interface root `uiParent`: a full-screen, transparent
// "DrawPanel" on a canvas below every other (so buttons and panels drawn over it win the
// pointer), the tutorial hint with a finger, and the trail line in the world strip around
// y = -7 in front of `trailCamera`, which projects the pointer for it, with its touch mark.
// Everything starts hidden until the level flow shows the area.
LineDraw& BuildDrawArea(engine::Scene& scene, engine::Transform& uiParent,
                        engine::Camera& trailCamera);

}  // namespace game
