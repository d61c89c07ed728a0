/*
 * Keeps one set of glyph quads per label address and runs the caller's layout function again only
 * when the label's key changes.
 */
#include "engine/backend/windowed/label_cache.h"

#include <iterator>

namespace engine {

bool LabelCache::Key::operator==(const Key& o) const {
  // The corner colours count only while the gradient is on, so stale ones cannot force a new
  // layout.
  if (gradient != o.gradient) return false;
  if (gradient) {
    for (int i = 0; i < 4; ++i) {
      if (!(gradientCorners[i] == o.gradientCorners[i])) return false;
    }
  }
  return richText == o.richText && font == o.font && fontSize == o.fontSize && lineSpacing == o.lineSpacing &&
         alignment == o.alignment && rect == o.rect && pixelsPerUnit == o.pixelsPerUnit && color == o.color &&
         atlasGeneration == o.atlasGeneration && text == o.text;
}

const std::vector<LabelCache::Quad>& LabelCache::Get(const void* label, const Key& key, const Layout& layout) {
  Entry& entry = entries_[label];
  entry.used = true;
  // laidOut covers a new entry, whose default key could equal the one asked for.
  if (!entry.laidOut || !(entry.key == key)) {
    entry.laidOut = true;
    entry.key = key;
    entry.quads.clear();
    layout(entry.quads);
    ++layouts_;
  }
  return entry.quads;
}

// A label survives the call that ends a frame it was asked for in, and goes at the next one if it
// was not asked for again.
void LabelCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = entries_.erase(it);
    }
  }
}

}  // namespace engine
