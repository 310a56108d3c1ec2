#pragma once

#include "platform/engine/component.h"

#include <glm/vec2.hpp>

namespace engine {

// A layer of the interface: every panel has its own. Enabled means shown (and hit by the
// pointer); canvases draw in ascending sort order, hierarchy order breaking ties, so a higher
// order is nearer the player. A canvas with no canvas above it is a root: the UI system fits
// its reference layout to the window.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  // Root canvases only: the layout's design size and how the window scales it
  // (0 follows the width, 1 the height).
  glm::vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
};

// Fades and gates a subtree: alphas multiply down the hierarchy; a subtree that does not block
// raycasts lets the pointer through; one that is not interactable makes its controls ignore it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips the subtree's drawing and pointer hits to this element's rectangle (a scroll view's
// viewport).
class RectMask : public Component {};

}  // namespace engine
