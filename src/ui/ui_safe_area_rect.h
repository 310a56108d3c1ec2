#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/rect_transform.h"

namespace game {

// How far a panel's root keeps clear of the notch and the gesture bar, in canvas units.
struct SafeAreaInsets {
  float top = 0;
  float bottom = 0;
};

// Insets only on very tall portrait screens (width / height of about 19.5:9 and 19:9, a ratio
// of 46 or 47 hundredths after rounding halves to even): 9% of the width at the top, 2% of the
// height at the bottom. Every other shape gets none.
[[nodiscard]] SafeAreaInsets SafeAreaFor(glm::vec2 canvasSize, bool top, bool bottom);

// On a full-screen panel root: shrinks it clear of the notch and the gesture bar on tall
// screens, and makes it fill its parent on every other shape.
class UISafeAreaRect : public engine::Component {
 public:
  bool top = true;
  bool bottom = true;
  int lastCanvasSizeX = 0;
  int lastCanvasSizeY = 0;
  engine::Ref<engine::RectTransform> canvasRect;  // the hierarchy's root canvas
  engine::Ref<engine::RectTransform> selfRect;

  void GetComponents();
  void Format();
  // Fits again only when the canvas changed size (a resized window).
  void FormatIfNeeded();

 protected:
  void Awake() override { GetComponents(); }
  void Start() override;
  void Update() override { FormatIfNeeded(); }

 private:
  [[nodiscard]] glm::vec2 CanvasSize() const;
};

// A full-screen element under `canvas` that keeps clear of the notch (`top`) and the gesture bar
// (`bottom`): the parent of a panel's contents.
engine::Transform& AddSafeArea(engine::Transform& canvas, bool top, bool bottom);

}  // namespace game
