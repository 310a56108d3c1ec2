/*
 * Computes child rectangles and preferred sizes for rows, columns and grids from plain numbers,
 * without touching scene objects. Both layouts find the free space left by padding and content,
 * shift the block by the alignment's share of it, and step through the children in order.
 * Coordinates are y up, so anything that reads from top to bottom is placed by subtracting. The
 * grid's layout and preferred size share one shape calculation and so agree on columns and rows
 * for the same input.
 */
#include "platform/ui/layout_math.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Reads and writes a vec2 by main and cross axis, so one routine lays out rows and columns.
struct AxisView {
  // Indices into a vec2, 0 for x and 1 for y. Members initialise in declaration order, and cross
  // is computed from main, so main must stay first.
  int main;
  int cross;
  explicit AxisView(LayoutAxis axis)
      : main(axis == LayoutAxis::Horizontal ? 0 : 1), cross(1 - main) {}
};

glm::vec2 PaddingSize(const Padding& padding) {
  return {padding.left + padding.right, padding.top + padding.bottom};
}

struct GridShape {
  int columns;
  int rows;
};

GridShape ShapeOf(const GridLayoutSettings& settings, glm::vec2 containerSize, int childCount) {
  // At least 1, so that the clamp below has valid bounds and the column count can be a divisor.
  // The rows use the real childCount, so an empty grid has 0 rows.
  const int count = std::max(childCount, 1);
  int columns = 1;
  switch (settings.constraint) {
    case GridConstraint::FixedColumnCount:
      columns = std::max(settings.constraintCount, 1);
      break;
    case GridConstraint::FixedRowCount: {
      const int rows = std::max(settings.constraintCount, 1);
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      columns = (count + rows - 1) / rows;
      break;
    }
    case GridConstraint::Flexible: {
      // One extra spacing is added because n cells have only n - 1 gaps. An inner width of 320
      // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the small epsilon keeps
      // rounding error from turning such an exact fit into 2.
      const float width = containerSize.x - PaddingSize(settings.padding).x + settings.spacing.x;
      const float pitch = settings.cellSize.x + settings.spacing.x;
      columns = pitch > 0 ? static_cast<int>(std::floor(width / pitch + 1e-4f)) : count;
      break;
    }
  }
  // Also trims unused columns: a fixed count of 5 with 3 children becomes 3, so alignment works on
  // the columns actually filled.
  columns = std::clamp(columns, 1, count);
  return {columns, (childCount + columns - 1) / columns};
}

glm::vec2 GridBlockSize(const GridLayoutSettings& settings, GridShape shape) {
  const glm::vec2 cells{static_cast<float>(shape.columns), static_cast<float>(shape.rows)};
  // With 0 rows the gap term is minus one spacing; the max turns that into 0.
  return glm::max(cells * settings.cellSize + (cells - 1.0f) * settings.spacing, glm::vec2(0.0f));
}

}  // namespace

void LayoutLinear(const LinearLayoutSettings& settings, glm::vec2 containerSize,
                  std::span<const glm::vec2> childSizes, std::vector<Rect>& rects) {
  const AxisView axis(settings.axis);
  const glm::bvec2 control{settings.childControlWidth, settings.childControlHeight};
  const glm::bvec2 expand{settings.childForceExpandWidth, settings.childForceExpandHeight};
  const glm::vec2 inner = containerSize - PaddingSize(settings.padding);
  const glm::vec2 alignFraction{FreeSpaceBefore(settings.childAlignment.horizontal),
                                FreeSpaceBelow(settings.childAlignment.vertical)};
  const glm::vec2 innerOrigin{settings.padding.left, settings.padding.bottom};
  const int count = static_cast<int>(childSizes.size());

  float used = settings.spacing * static_cast<float>(std::max(count - 1, 0));
  for (const glm::vec2& size : childSizes) used += size[axis.main];
  const float free = inner[axis.main] - used;
  // Three children of 80 in an inner length of 300 without spacing leave 60, so each slot grows by
  // 20 to 100. Overflowing children get no extra.
  const float slotExtra = expand[axis.main] && free > 0 && count > 0 ? free / count : 0.0f;
  // Expanded slots have already taken any positive free space, so only an overflow is left to
  // align.
  const float blockFree = expand[axis.main] ? std::min(free, 0.0f) : free;

  // Rows run left to right; columns run top to bottom, so their cursor walks down.
  const bool descending = settings.axis == LayoutAxis::Vertical;
  // A column starts at the top edge of its block: inner height 300, free 100 and a fraction of 0.5
  // start the cursor at 250, and the 200 units of content end at 50.
  float cursor = descending ? inner[axis.main] - blockFree * (1.0f - alignFraction[axis.main])
                            : blockFree * alignFraction[axis.main];
  rects.clear();
  for (const glm::vec2& childSize : childSizes) {
    glm::vec2 size = childSize;
    const float slot = childSize[axis.main] + slotExtra;
    if (control[axis.main] && expand[axis.main]) size[axis.main] = slot;
    if (control[axis.cross] && expand[axis.cross]) size[axis.cross] = inner[axis.cross];

    glm::vec2 position;
    // Going down, the cursor marks the slot's top edge, while a Rect stores its lower one.
    const float slotStart = descending ? cursor - slot : cursor;
    position[axis.main] = slotStart + (slot - size[axis.main]) * alignFraction[axis.main];
    position[axis.cross] = (inner[axis.cross] - size[axis.cross]) * alignFraction[axis.cross];
    rects.push_back({innerOrigin + position, size});
    cursor += (descending ? -1.0f : 1.0f) * (slot + settings.spacing);
  }
}

glm::vec2 PreferredLinearSize(const LinearLayoutSettings& settings,
                              std::span<const glm::vec2> childSizes) {
  const AxisView axis(settings.axis);
  glm::vec2 size{0, 0};
  for (const glm::vec2& child : childSizes) {
    size[axis.main] += child[axis.main];
    size[axis.cross] = std::max(size[axis.cross], child[axis.cross]);
  }
  // The size is unsigned and wraps for an empty span; as an int the result is -1, which the max
  // raises to 0.
  size[axis.main] += settings.spacing * static_cast<float>(std::max<int>(childSizes.size() - 1, 0));
  return size + PaddingSize(settings.padding);
}

void LayoutGrid(const GridLayoutSettings& settings, glm::vec2 containerSize, int childCount,
                std::vector<Rect>& rects) {
  const GridShape shape = ShapeOf(settings, containerSize, childCount);
  const glm::vec2 block = GridBlockSize(settings, shape);
  const glm::vec2 inner = containerSize - PaddingSize(settings.padding);
  const glm::vec2 free = inner - block;
  const glm::vec2 blockMin{
      settings.padding.left + free.x * FreeSpaceBefore(settings.childAlignment.horizontal),
      settings.padding.bottom + free.y * FreeSpaceBelow(settings.childAlignment.vertical)};
  const glm::vec2 pitch = settings.cellSize + settings.spacing;

  rects.clear();
  for (int i = 0; i < childCount; ++i) {
    const float column = static_cast<float>(i % shape.columns);
    const float row = static_cast<float>(i / shape.columns);
    // Row 0 sits one cell height below the block's top. For a block 210 high starting at 0, with
    // cells of 100 and spacing 10, the rows start at 110 and 0.
    const glm::vec2 min{blockMin.x + column * pitch.x,
                        blockMin.y + block.y - settings.cellSize.y - row * pitch.y};
    rects.push_back({min, settings.cellSize});
  }
}

glm::vec2 PreferredGridSize(const GridLayoutSettings& settings, glm::vec2 containerSize,
                            int childCount) {
  const GridShape shape = ShapeOf(settings, containerSize, childCount);
  return GridBlockSize(settings, shape) + PaddingSize(settings.padding);
}

}  // namespace engine
