/*
 * Walks each outermost canvas from the top down and brings its rectangles and controls up to date.
 * A root canvas is fitted to the screen and everything below it is placed by LayOut, which passes
 * underCanvas down so that a nested canvas is treated as an ordinary element.
 */
#include "platform/ui/ui_layout.h"

#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace engine {
namespace {

void FitRootCanvas(const Canvas& canvas, RectTransform& rect, glm::vec2 screenSize) {
  const float scale =
      CanvasScaleFactor(screenSize, canvas.referenceResolution, canvas.matchWidthOrHeight);
  Transform& transform = rect.transform();
  transform.SetPosition({screenSize * 0.5f, 0.0f});
  transform.SetRotation(glm::quat(1, 0, 0, 0));
  transform.SetLocalScale(glm::vec3(scale, scale, 1.0f));
  rect.pivot = {0.5f, 0.5f};
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // Dividing by the scale makes the scaled canvas cover the screen: 1920 by 1080 at scale 1.5
  // gives 1280 by 720 units.
  rect.sizeDelta = screenSize / scale;
}

void LayOut(GameObject& object, bool underCanvas, glm::vec2 screenSize) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  const auto* canvas = object.GetComponent<Canvas>();
  // A disabled canvas skips its whole subtree, just as an inactive object does above.
  if (canvas && !canvas->enabled()) return;
  if (auto* rect = object.GetComponent<RectTransform>()) {
    if (canvas && !underCanvas) {
      FitRootCanvas(*canvas, *rect, screenSize);
    } else if (underCanvas || canvas) {
      rect->Place();
    }
  }
  underCanvas = underCanvas || canvas;
  if (underCanvas) {
    // The order matters: the object's own size is settled before its groups arrange the children,
    // and the children are visited last.
    if (const auto* fitter = object.GetComponent<ContentSizeFitter>()) fitter->Fit();
    if (const auto* row = object.GetComponent<LinearLayoutGroup>()) row->Arrange();
    if (const auto* grid = object.GetComponent<GridLayoutGroup>()) grid->Arrange();
    if (const auto* slider = object.GetComponent<Slider>()) slider->RefreshDisplay();
    if (const auto* field = object.GetComponent<InputField>()) field->RefreshDisplay();
  }
  for (Transform* child : object.transform().children()) {
    LayOut(child->gameObject(), underCanvas, screenSize);
  }
}

}  // namespace

void LayOutCanvases(std::span<Scene* const> scenes, glm::vec2 screenSize) {
  // Nothing outside a canvas is laid out, so the walk starts at the outermost canvases.
  for (Scene* scene : scenes) {
    for (GameObject* canvas : scene->OutermostWith<Canvas>()) LayOut(*canvas, false, screenSize);
  }
}

}  // namespace engine
