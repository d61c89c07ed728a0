#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/graphics/text_anchor.h"

namespace engine {

// Labels laid out once and kept, glyph quads in the label's own space with their places in the
// font atlas, until something they were laid out from changes: the text, its style, the
// rectangle, the scale it lands on screen at, or the atlas (whose generation is part of the key).
// Each frame only moves the kept quads to where the label is and fades them.
class LabelCache {
 public:
  struct Quad {
    Rect box;  // in the label's space
    Vector2 uvMin, uvMax;
    Color corners[4];  // bottom-left, top-left, top-right, bottom-right
  };
  struct Key {
    std::string text;  // as written, markup included
    bool richText = true;
    int font = 0;
    float fontSize = 0;
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Rect rect;
    float pixelsPerUnit = 0;
    Color color;
    bool gradient = false;
    Color gradientCorners[4];
    uint64_t atlasGeneration = 0;
    bool operator==(const Key& o) const;
  };
  using Layout = std::function<void(std::vector<Quad>&)>;

  // The label's quads; `layout` fills them again only when `key` differs from last time.
  const std::vector<Quad>& Get(const void* label, const Key& key, const Layout& layout);
  // Forgets the labels not asked for since the last call.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  // Layouts made since the cache was made (for tests).
  int layouts() const { return layouts_; }

 private:
  struct Entry {
    Key key;
    std::vector<Quad> quads;
    bool laidOut = false;
    bool used = false;
  };
  std::unordered_map<const void*, Entry> entries_;
  int layouts_ = 0;
};

}  // namespace engine
