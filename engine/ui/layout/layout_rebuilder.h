#pragma once

namespace engine {

class RectTransform;

// Lays out a UI tree at once: the layout elements of every active object below the root report
// their widths (children first), the controllers set widths (parents first, each object's self
// controllers before its groups), then the same for heights. The UI does this for every root
// canvas each frame, before the pointer is handled and again before drawing; call it to see the
// result of a change within the same frame.
struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

}  // namespace engine
