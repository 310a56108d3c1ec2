/*
 * Compares the row, column and grid arithmetic with rectangles worked out by hand. The functions
 * take settings, the container's size and the children's sizes or count, and return rectangles in
 * child order. The origin is the container's lower left with y pointing up, so the top of a child
 * is at the container's height less the top padding. Preferred sizes come from the same settings
 * and include the padding.
 */
#include "platform/ui/layout_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 size) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
  EXPECT_NEAR(actual.size.x, size.x, 1e-3f);
  EXPECT_NEAR(actual.size.y, size.y, 1e-3f);
}

TEST(HorizontalLayout, RowFromTheLeftWithPaddingAndSpacing) {
  LinearLayoutSettings row;
  // Padding is given as left, right, top, bottom.
  row.padding = {10, 0, 5, 5};
  row.spacing = 4;
  row.childAlignment = {HorizontalAlign::Left, VerticalAlign::Middle};
  const std::vector<glm::vec2> sizes{{20, 10}, {30, 20}};
  const std::vector<Rect> rects = LayoutLinear(row, {200, 40}, sizes);
  ASSERT_EQ(rects.size(), 2u);
  // The padded height runs from 5 to 35, so a child 10 tall starts at 5 + (30 - 10) / 2 = 15. The
  // second child's x is 10 + 20 + 4 = 34.
  ExpectRect(rects[0], {10, 15}, {20, 10});
  ExpectRect(rects[1], {34, 10}, {30, 20});
}

TEST(HorizontalLayout, CentredRowReflowsWhenChildrenResize) {
  LinearLayoutSettings row;
  row.spacing = 2;
  row.childAlignment = {HorizontalAlign::Center, VerticalAlign::Top};
  std::vector<glm::vec2> markers(3, {10, 10});
  // Three markers and two gaps take 34, so the row starts at (100 - 34) / 2 = 33.
  ExpectRect(LayoutLinear(row, {100, 20}, markers)[0], {33, 10}, {10, 10});
  // The row narrows to 3 * 8.7 + 4 = 30.1 and must stay centred on x = 50.
  for (glm::vec2& marker : markers) marker = {8.7f, 10};
  const std::vector<Rect> rects = LayoutLinear(row, {100, 20}, markers);
  ExpectRect(rects[0], {50 - (3 * 8.7f + 4) / 2, 10}, {8.7f, 10});
  ExpectRect(rects[2], {50 + (3 * 8.7f + 4) / 2 - 8.7f, 10}, {8.7f, 10});
}

TEST(HorizontalLayout, ForceExpandSharesTheFreeSpace) {
  LinearLayoutSettings row;
  // The free 100 - 40 = 60 is split evenly, 30 to each child, giving slots of 40 and 60.
  row.childForceExpandWidth = true;
  row.childAlignment = {HorizontalAlign::Center, VerticalAlign::Bottom};
  const std::vector<glm::vec2> sizes{{10, 10}, {30, 10}};
  const std::vector<Rect> kept = LayoutLinear(row, {100, 10}, sizes);
  ExpectRect(kept[0], {15, 0}, {10, 10});  // slot 0..40, child centred
  ExpectRect(kept[1], {55, 0}, {30, 10});  // slot 40..100, child centred
  // With control on, children take the size of their slots instead of being placed inside them.
  row.childControlWidth = true;
  row.childControlHeight = true;
  row.childForceExpandHeight = true;
  const std::vector<Rect> filled = LayoutLinear(row, {100, 50}, sizes);
  ExpectRect(filled[0], {0, 0}, {40, 50});
  ExpectRect(filled[1], {40, 0}, {60, 50});
}

TEST(VerticalLayout, ColumnRunsTopDown) {
  LinearLayoutSettings column;
  column.axis = LayoutAxis::Vertical;
  column.padding = {0, 0, 10, 0};
  column.spacing = 5;
  column.childAlignment = {HorizontalAlign::Right, VerticalAlign::Top};
  const std::vector<glm::vec2> sizes{{20, 30}, {40, 10}};
  const std::vector<Rect> rects = LayoutLinear(column, {100, 200}, sizes);
  // The first child lies below the top padding, 200 - 10 - 30 = 160, and the next at 160 - 5 - 10
  // = 145. Right alignment works per child: 100 - 20 and 100 - 40.
  ExpectRect(rects[0], {80, 160}, {20, 30});
  ExpectRect(rects[1], {60, 145}, {40, 10});
  const glm::vec2 preferred = PreferredLinearSize(column, sizes);
  // Across the axis the widest child counts, not the sum.
  EXPECT_FLOAT_EQ(preferred.x, 40);
  EXPECT_FLOAT_EQ(preferred.y, 10 + 30 + 5 + 10);
}

TEST(VerticalLayout, BottomAlignedColumnSitsOnThePadding) {
  LinearLayoutSettings column;
  column.axis = LayoutAxis::Vertical;
  column.padding = {0, 0, 0, 7};
  column.childAlignment = {HorizontalAlign::Left, VerticalAlign::Bottom};
  const std::vector<glm::vec2> sizes{{10, 10}, {10, 20}};
  const std::vector<Rect> rects = LayoutLinear(column, {50, 100}, sizes);
  // The last child rests on the padding and the first sits above it, 7 + 20 = 27, so order from
  // the top is kept.
  ExpectRect(rects[1], {0, 7}, {10, 20});
  ExpectRect(rects[0], {0, 27}, {10, 10});
}

TEST(GridLayout, FlexibleColumnsFillRowsFromTheUpperLeft) {
  GridLayoutSettings grid;
  grid.cellSize = {100, 50};
  grid.spacing = {10, 20};
  grid.padding = {5, 5, 5, 75};
  // (330 - 10 + 10) / 110 = 3 columns.
  const std::vector<Rect> rects = LayoutGrid(grid, {330, 400}, 5);
  ASSERT_EQ(rects.size(), 5u);
  ExpectRect(rects[0], {5, 400 - 5 - 50}, {100, 50});
  // The third column starts at 5 + 2 * (100 + 10) = 225; the fourth child wraps to the next row,
  // 50 + 20 lower.
  ExpectRect(rects[2], {225, 345}, {100, 50});
  ExpectRect(rects[3], {5, 345 - 70}, {100, 50});
  EXPECT_FLOAT_EQ(PreferredGridSize(grid, {330, 400}, 5).y, 5 + 50 + 20 + 50 + 75);
}

TEST(GridLayout, ContentGrowsWithEachAddedRow) {
  GridLayoutSettings grid;
  grid.constraint = GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.cellSize = {10, 10};
  grid.padding.bottom = 75;
  EXPECT_FLOAT_EQ(PreferredGridSize(grid, {500, 0}, 2).y, 85);
  // A third child opens a second row, 2 * 10 + 75 = 95; the width stays at two columns however
  // much is available.
  EXPECT_FLOAT_EQ(PreferredGridSize(grid, {500, 0}, 3).y, 95);
  EXPECT_FLOAT_EQ(PreferredGridSize(grid, {500, 0}, 3).x, 20);
}

TEST(GridLayout, CentredBlockWhenFewerChildrenThanColumns) {
  GridLayoutSettings grid;
  grid.cellSize = {10, 10};
  grid.childAlignment = {HorizontalAlign::Center, VerticalAlign::Top};
  const std::vector<Rect> rects = LayoutGrid(grid, {100, 10}, 2);
  // Ten columns would fit, but the block is measured by its two children: (100 - 20) / 2 = 40.
  ExpectRect(rects[0], {40, 0}, {10, 10});
  ExpectRect(rects[1], {50, 0}, {10, 10});
}

TEST(GridLayout, FixedRowCountSetsTheColumns) {
  GridLayoutSettings grid;
  grid.constraint = GridConstraint::FixedRowCount;
  grid.constraintCount = 2;
  grid.cellSize = {10, 10};
  // Five children in two rows need three columns, rounding 5 / 2 up; the width of 1000 plays no
  // part.
  const std::vector<Rect> rects = LayoutGrid(grid, {1000, 20}, 5);
  ExpectRect(rects[2], {20, 10}, {10, 10});  // 3 columns
  ExpectRect(rects[3], {0, 0}, {10, 10});
}

}  // namespace
}  // namespace engine
