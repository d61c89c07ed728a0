/*
 * Lays children out in equal cells. The two CalculateLayoutInput steps report the space the grid
 * wants, and SetCellsAlongAxis then sizes the children on axis 0 and places them on axis 1. The
 * vertical steps read the group's current width to find how many columns fit, so the width must be
 * settled before they run.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {
// Rounds up, so 7 children in rows of 3 need 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a; }

// How many cells of `cell` with `gap` between fit in `space`; at least one.
int CellsThatFit(float space, float cell, float gap) {
  // Cells that take up no room would divide by zero or less; INT_MAX stands for "no limit".
  if (cell + gap <= 0) return INT_MAX;
  // n cells have only n - 1 gaps, so one gap is added to the space: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int minColumns, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCountOrOne();
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count(), constraintCountOrOne());
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children ask for 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
  }
  float pad = static_cast<float>(padding.horizontal());
  // Each column is counted with a gap and the last gap is taken off: 3 columns of 100, spacing 10
  // and padding 20 come to 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                        pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count(), constraintCountOrOne());
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCountOrOne();
  } else {
    const RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.0f;
    int columns = CellsThatFit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    minRows = columns == INT_MAX ? 1 : CeilDiv(count(), columns);
  }
  float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<Ref<RectTransform>>& children = rectChildren();
  int n = rectChildCount();
  // Widths are set in the horizontal pass, positions once both sizes are known.
  if (axis == 0) {
    for (const Ref<RectTransform>& ref : children) {
      RectTransform* child = ref.get();
      if (!child) continue;
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  const RectTransform* rt = rectTransform();
  if (!rt || n == 0) return;
  Vector2 size = rt->rect().size();
  int columns = 1;
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = constraintCountOrOne();
    if (n > columns) rows = CeilDiv(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = constraintCountOrOne();
    if (n > rows) columns = CeilDiv(n, rows);
  } else {
    columns = CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    rows = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }
  // Relies on the order of Corner: odd values are the right-hand corners, and values from 2 up are
  // the lower ones.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualColumns, actualRows;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = columns;
    // Counts only the columns in use, so that 2 children in a 5-column grid are aligned as a block
    // 2 wide. The early return on n == 0 keeps the upper bound from falling below 1.
    actualColumns = std::clamp(columns, 1, n);
    actualRows = std::clamp(rows, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = rows;
    actualRows = std::clamp(rows, 1, n);
    actualColumns = std::clamp(columns, 1, CeilDiv(n, perMainAxis));
  }
  Vector2 required{static_cast<float>(actualColumns) * cellSize.x + static_cast<float>(actualColumns - 1) * spacing.x,
                   static_cast<float>(actualRows) * cellSize.y + static_cast<float>(actualRows - 1) * spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  int i = 0;  // among the live children, so that a destroyed one leaves no hole
  for (const Ref<RectTransform>& ref : children) {
    RectTransform* child = ref.get();
    if (!child) continue;
    // With 3 cells along a horizontal main axis, child 3 lands at x 0, y 1; a vertical start axis
    // swaps the roles.
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // A right-hand start mirrors the column within the used block: x 0 of 3 becomes 2. Rows are
    // mirrored the same way for a lower start.
    if (cornerX == 1) x = actualColumns - 1 - x;
    if (cornerY == 1) y = actualRows - 1 - y;
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    ++i;
  }
}

}  // namespace engine
