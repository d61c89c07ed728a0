#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class ILayoutController;
class ILayoutElement;
class RectTransform;

// Lays out a UI tree at once: the layout elements of every active object below the root report
// their widths (children first), the controllers set widths (parents first, each object's self
// controllers before its groups), then the same for heights. The UI does this for every root
// canvas whose content changed, before the pointer is handled and again before drawing (see
// CanvasSystem); call it to see the result of a change within the same frame.
//
// The tree is walked once and its elements and controllers listed; the four passes run over
// those lists.
struct LayoutRebuilder {
  // The lists of one rebuild, kept by a caller that rebuilds every frame so that a rebuild
  // allocates nothing once they have grown.
  struct Scratch {
    std::vector<ILayoutElement*> elements;        // children before parents
    std::vector<ILayoutController*> controllers;  // parents before children
    // What each component type met so far is, worked out once per type rather than cast for
    // at every object.
    struct TypeFacts {
      const std::type_info* type = nullptr;
      bool behaviour = false, element = false, controller = false, selfController = false;
      // Where the interfaces sit from the Component part: fixed for a most-derived class.
      std::ptrdiff_t elementOffset = 0, controllerOffset = 0;
    };
    std::vector<TypeFacts> types;
    // An open-addressed index over the types' identities (index + 1; 0 is free), so a lookup
    // costs the same however many classes the UI has.
    std::vector<std::uint32_t> slots;
  };
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot, Scratch& scratch);
  // Asks for the canvas holding `rect` to be laid out again at the next refresh: after writing
  // settings the UI cannot see change (a group's spacing, a label's font size).
  static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
