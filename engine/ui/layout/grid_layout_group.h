#pragma once
#include "engine/core/math/vector2.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

// Children in a grid of equal cells, filled along startAxis from startCorner. The number of
// columns (or rows) is fixed by the constraint, or else as many as fit in the group's width
// (height). The filled block of cells is aligned inside the padding by childAlignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // at least 1

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
  int count() const { return rectChildCount(); }
  int constraintCountOrOne() const { return constraintCount > 0 ? constraintCount : 1; }
};

}  // namespace engine
