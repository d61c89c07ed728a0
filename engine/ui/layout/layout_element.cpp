/*
 * Marks the element's rectangle as changed for layout; without a RectTransform it does nothing.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/ui/rect/rect_transform.h"

namespace engine {

void LayoutElement::NoteChange() {
  if (auto* rt = AsRect(transform())) rt->NoteLayoutChange();
}

}  // namespace engine
