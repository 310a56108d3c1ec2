/*
 * Creates the objects LineDraw works on and wires them into its references. The canvas area, its
 * panel and the hint go under the interface root, while the line is created outside that tree, in
 * front of the trail camera, with the touch mark as its child. Visibility is split between active
 * flags and the group's alpha, and LineDraw::ShowPanel has to raise both.
 */
#include "combat/line_draw.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// IsMouseInDrawArea looks at the topmost hit alone, so with this order a button on a higher canvas
// takes the press and no stroke begins.
constexpr int kBelowEveryPanel = -1000;
constexpr const char* kFirstHint = "DRAG TO SWING YOUR WEAPON";

engine::RectTransform& Element(engine::Scene& scene, const char* name, engine::Transform& parent) {
  return scene.CreateObject(name, &parent).AddComponent<engine::RectTransform>();
}

// A fingertip pressing down, drawn under the hint.
void BuildFinger(engine::Scene& scene, engine::Transform& hint) {
  engine::RectTransform& finger = Element(scene, "Finger", hint);
  finger.SetSize({110, 170});
  finger.SetAnchoredPosition({0, -230});
  auto& nail = finger.gameObject().AddComponent<engine::Image>();
  // Half the width of 110, which rounds both ends into full half circles.
  nail.cornerRadius = 55;
  nail.color = engine::Color(1, 0.87f, 0.74f, 0.95f);
  nail.outlineWidth = 6;
  // The finger has no "DrawPanel" tag: as a pointer target it would be the top hit, and a press on
  // it would not count as drawing.
  nail.raycastTarget = false;

  engine::RectTransform& touch = Element(scene, "Touch", finger.transform());
  touch.SetSize({150, 150});
  touch.SetAnchoredPosition({0, 95});
  auto& ring = touch.gameObject().AddComponent<engine::Image>();
  ring.sprite = engine::Sprite::Shape(engine::SpriteShape::kRing);
  ring.color = engine::Color(1, 1, 1, 0.8f);
  ring.raycastTarget = false;
}

engine::GameObject& BuildTutorialText(engine::Scene& scene, engine::Transform& area) {
  engine::RectTransform& hint = Element(scene, "TutorialText", area);
  hint.SetAnchors({0, 0.5f}, {1, 0.5f});
  // The anchors span the parent's full width, so -120 means that much narrower than the parent;
  // vertically they meet at 0.5, so 200 is the height itself.
  hint.sizeDelta = {-120, 200};  // side margins
  hint.SetAnchoredPosition({0, -300});
  auto& text = hint.gameObject().AddComponent<engine::Text>();
  text.text = kFirstHint;
  text.fontSize = 60;
  text.alignment = {engine::HorizontalAlign::Center, engine::VerticalAlign::Middle};
  text.outlineWidth = 4;
  // The hint lies over the drawing area: presses must fall through to it.
  text.raycastTarget = false;
  BuildFinger(scene, hint.transform());
  hint.gameObject().SetActive(false);
  return hint.gameObject();
}

// World units in the strip, whose height fills the screen: about ten pixels wide.
constexpr float kTrailWidth = 0.006f;
// Shared by the line and its touch mark, so that they read as one stroke.
constexpr glm::vec4 kTrailColor{1, 1, 1, 0.9f};

// A round dot twice the trail's width, glowing white whatever the light; the scene puts it on
// the trail's layer with the line.
engine::GameObject& BuildTouchMark(engine::Scene& scene, engine::Transform& line) {
  engine::GameObject& mark = scene.CreateObject("TouchMark", &line);
  auto& dot = mark.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kSphere,
                                                      glm::vec3(2 * kTrailWidth), kTrailColor);
  dot.material.emissionEnabled = true;
  dot.material.emissionColor = glm::vec3(1);
  dot.material.transparent = true;
  mark.SetActive(false);
  return mark;
}

engine::Transform& BuildLine(engine::Scene& scene, const engine::Camera& trailCamera) {
  engine::GameObject& line = scene.CreateObject("Line");
  const engine::Transform& eye = trailCamera.transform();
  // HandlePathDrawing works its depth out again from this position, so the trail stays at the
  // distance set here.
  line.transform().SetPosition(eye.position() + eye.forward() * kTrailDepth);
  auto& trail = line.AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = kTrailWidth;
  // A sixth of the trail's width, fine enough to keep tight curves smooth.
  trail.minVertexDistance = 0.001f;
  trail.startColor = kTrailColor;
  line.SetActive(false);
  return line.transform();
}

}  // namespace

LineDraw& BuildDrawArea(engine::Scene& scene, engine::Transform& uiParent,
                        engine::Camera& trailCamera) {
  engine::RectTransform& area = Element(scene, "DrawArea", uiParent);
  area.Stretch();
  area.gameObject().AddComponent<engine::Canvas>().sortOrder = kBelowEveryPanel;
  auto& group = area.gameObject().AddComponent<engine::CanvasGroup>();
  group.alpha = 0;

  engine::RectTransform& panel = Element(scene, "DrawPanel", area.transform());
  panel.Stretch();
  // Must match kDrawPanelTag in line_draw.cpp; with another tag no press would count as inside the
  // area.
  panel.gameObject().SetTag("DrawPanel");
  // Invisible, and there to catch the pointer.
  panel.gameObject().AddComponent<engine::Image>().color = engine::colors::kClear;
  panel.gameObject().SetActive(false);

  // Placed on the area, which stays active, rather than on the panel, which starts inactive.
  auto& lineDraw = area.gameObject().AddComponent<LineDraw>();
  lineDraw.TutorialText = BuildTutorialText(scene, area.transform());
  lineDraw.Line = BuildLine(scene, trailCamera);
  // Needs Line assigned first, as the mark is created under it.
  lineDraw.TouchMark = BuildTouchMark(scene, *lineDraw.Line);
  lineDraw.CanvasGroup = group;
  lineDraw.DrawPanel = panel.gameObject();
  lineDraw.Camera = trailCamera;
  return lineDraw;
}

}  // namespace game
