#pragma once
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/rich_text.h"
#include "engine/ui/graphics/text_anchor.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

// Colours of a label's four corners, multiplied with its colour when enabled.
struct VertexGradient {
  Color topLeft = Color::white();
  Color topRight = Color::white();
  Color bottomLeft = Color::white();
  Color bottomRight = Color::white();

  VertexGradient() = default;
  explicit VertexGradient(Color all) : topLeft(all), topRight(all), bottomLeft(all), bottomRight(all) {}
  VertexGradient(Color tl, Color tr, Color bl, Color br) : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}
};

// A text label, plain or with rich-text markup (see RichText for the tags). Markup that does
// not parse is shown as written.
class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  // A different text is noted for the layout (see RectTransform::NoteLayoutChange).
  void SetText(std::string text);
  bool richText = true;
  std::string font = "Default";  // a font asset's name
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  VertexGradient vertexGradient;
  bool enableVertexGradient = false;

  // The characters shown: the text without its markup when rich text is on, else as written.
  const std::string& plainText() const { return Parsed().plain; }
  // The styled stretches of plainText() (one plain run when rich text is off).
  const std::vector<RichTextRun>& runs() const { return Parsed().runs; }
  // The colour of each corner as drawn (before canvas-group fades).
  VertexGradient cornerColors() const;

  // Layout, measured without glyph metrics: each character kEmAdvance em wide, each line
  // kLineHeight em tall (times lineSpacing).
  static constexpr float kEmAdvance = 0.5f;
  static constexpr float kLineHeight = 1.2f;
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  int layoutPriority() const override { return 0; }

 private:
  const ParsedRichText& Parsed() const;

  std::string text_;
  // Parse cache, keyed by what it was parsed from.
  mutable ParsedRichText parsed_;
  mutable std::string parsedFrom_;
  mutable bool parsedRich_ = false;
  mutable float parsedSize_ = 0;
  mutable bool parsedValid_ = false;
};

}  // namespace engine
