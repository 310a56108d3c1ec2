#pragma once

#include "platform/engine/component.h"
#include "platform/ui/layout_math.h"

namespace engine {

class RectTransform;

// What a group measures while it lays out, kept between frames so that laying out allocates
// nothing once the group has seen its largest child count.
struct LayoutScratch {
  std::vector<RectTransform*> children;
  std::vector<glm::vec2> sizes;
  std::vector<Rect> cells;
};

// Lays out the active children of its element in a row or a column each frame (see
// LinearLayoutSettings); inactive children take no room, so icons that activate one by one
// reflow as they appear.
class LinearLayoutGroup : public Component, public LinearLayoutSettings {
 public:
  void Arrange() const;
  [[nodiscard]] glm::vec2 PreferredSize() const;

 private:
  mutable LayoutScratch scratch_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() { axis = LayoutAxis::Horizontal; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() { axis = LayoutAxis::Vertical; }
};

// Lays out the active children in equal cells, row by row from the upper left.
class GridLayoutGroup : public Component, public GridLayoutSettings {
 public:
  void Arrange() const;
  [[nodiscard]] glm::vec2 PreferredSize() const;

 private:
  mutable LayoutScratch scratch_;
};

// Grows or shrinks its element to what the layout group on the same object needs, so a scroll
// view's list grows as buttons are added.
class ContentSizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = true;

  void Fit() const;
};

}  // namespace engine
