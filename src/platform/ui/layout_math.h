#pragma once

#include "platform/ui/alignment.h"
#include "platform/ui/rect_math.h"

#include <span>
#include <vector>

namespace engine {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class LayoutAxis { Horizontal, Vertical };

// A row or a column. Children keep their own size unless the group controls it; a
// controlled size with force-expand fills the slot, otherwise the child's size is kept.
// Force-expand alone widens the slots to share the free space.
struct LinearLayoutSettings {
  LayoutAxis axis = LayoutAxis::Horizontal;
  Padding padding;
  float spacing = 0;
  Alignment childAlignment;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells filled row by row from the upper left; the block of cells is aligned in the container.
struct GridLayoutSettings {
  Padding padding;
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Alignment childAlignment;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 1;
};

// Child rectangles relative to the container's bottom-left corner, in child order, into
// `rects` (emptied first, its storage kept: a layout runs every frame).
void LayoutLinear(const LinearLayoutSettings& settings, glm::vec2 containerSize,
                  std::span<const glm::vec2> childSizes, std::vector<Rect>& rects);
void LayoutGrid(const GridLayoutSettings& settings, glm::vec2 containerSize, int childCount,
                std::vector<Rect>& rects);
inline std::vector<Rect> LayoutLinear(const LinearLayoutSettings& settings, glm::vec2 containerSize,
                                      std::span<const glm::vec2> childSizes) {
  std::vector<Rect> rects;
  LayoutLinear(settings, containerSize, childSizes, rects);
  return rects;
}
inline std::vector<Rect> LayoutGrid(const GridLayoutSettings& settings, glm::vec2 containerSize,
                                    int childCount) {
  std::vector<Rect> rects;
  LayoutGrid(settings, containerSize, childCount, rects);
  return rects;
}

// The size that holds every child with its padding: what a container grows to when it fits
// its content (a scroll view's list growing as buttons are added).
glm::vec2 PreferredLinearSize(const LinearLayoutSettings& settings,
                              std::span<const glm::vec2> childSizes);
glm::vec2 PreferredGridSize(const GridLayoutSettings& settings, glm::vec2 containerSize,
                            int childCount);

}  // namespace engine
