#pragma once

namespace engine {

// What a component tells the layout about its object's size. Negative values mean "no opinion";
// among the components of one object the highest layoutPriority wins, then the largest value.
// The Calculate calls come first, children before parents, so a group can sum its children.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 1; }
};

// A component that sets rectangles: its own (a self controller, run first) or its children's.
// Horizontal settings are made for the whole tree before vertical ones, parents before children.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

// A layout group's children are the active child rectangles that do not ask to be left out.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
