#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/windowed/text_layout.h"

namespace engine::testing {
namespace {

// Every glyph 10 px wide with a 10 x 8 ink box on the baseline; ascent 8, line skip 12.
class BoxGlyphs : public GlyphSource {
 public:
  FontMetrics Metrics(int, FontFace, int px) override { return {0.8f * px, -0.2f * px, 1.2f * px}; }
  GlyphBox Glyph(int, FontFace, int px, char32_t c) override {
    const float s = px / 10.0f;
    if (c == ' ') return {10 * s, 0, 0, 0, 0};
    return {10 * s, 0, 0, 10 * s, 8 * s};
  }
  float Kerning(int, FontFace, int, char32_t, char32_t) override { return 0; }
};

struct LayoutCase {
  const char* name;
  std::string text;
  float width;
  TextAnchor alignment;
  std::vector<float> lineStarts;  // left edge of each line's first glyph
  std::vector<float> baselines;   // bottom of each line's glyphs
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, BreaksAndAlignsLines) {
  const LayoutCase& c = GetParam();
  ParsedRichText parsed{c.text, {{0, c.text.size(), {}}}};
  TextLayoutInput in;
  in.text = &parsed;
  in.fontSize = 10;
  in.alignment = c.alignment;
  in.rect = Rect(0, 0, c.width, 60);
  BoxGlyphs glyphs;
  const TextLayoutResult out = LayoutText(in, glyphs);

  // Lines, in order, as the distinct baselines of the glyphs.
  std::vector<float> starts, baselines;
  for (const PlacedGlyph& g : out.glyphs) {
    if (baselines.empty() || g.box.y != baselines.back()) {
      baselines.push_back(g.box.y);
      starts.push_back(g.box.x);
    }
  }
  EXPECT_EQ(starts, c.lineStarts);
  EXPECT_EQ(baselines, c.baselines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutTest,
    ::testing::Values(
        // Top line: its ascent (8) below the top (60).
        LayoutCase{"OneLineUpperLeft", "ab", 100, TextAnchor::UpperLeft, {0}, {52}},
        // Breaks after the last space that fits; the space is not drawn.
        LayoutCase{"WrapsAtSpaces", "aa bb cc", 45, TextAnchor::UpperLeft, {0, 0, 0}, {52, 40, 28}},
        LayoutCase{"HardBreak", "a\nbbb", 100, TextAnchor::UpperRight, {90, 70}, {52, 40}},
        // A word wider than the rectangle stays whole and overflows it.
        LayoutCase{"LongWordOverflows", "abcdefgh", 30, TextAnchor::UpperLeft, {0}, {52}},
        // Two lines (24 tall) centred in 60: the block's top sits 18 below the top.
        LayoutCase{"MiddleCenter", "ab\ncd", 100, TextAnchor::MiddleCenter, {40, 40}, {34, 22}},
        LayoutCase{"LowerLeft", "ab", 100, TextAnchor::LowerLeft, {0}, {4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutMarkupTest, RunsKeepTheirSizeColourAndDecorations) {
  ParsedRichText parsed{"ab", {{0, 1, {}}, {1, 2, {}}}};
  parsed.runs[1].style.size = 20.0f;
  parsed.runs[1].style.color = Color::red();
  parsed.runs[1].style.underline = true;
  TextLayoutInput in;
  in.text = &parsed;
  in.fontSize = 10;
  in.rect = Rect(0, 0, 100, 60);
  in.color = Color::blue();
  BoxGlyphs glyphs;
  const TextLayoutResult out = LayoutText(in, glyphs);
  ASSERT_EQ(out.glyphs.size(), 2u);
  EXPECT_EQ(out.glyphs[0].color, Color::blue());
  EXPECT_FALSE(out.glyphs[0].runColored);
  EXPECT_EQ(out.glyphs[1].color, Color::red());
  EXPECT_TRUE(out.glyphs[1].runColored);
  EXPECT_EQ(out.glyphs[1].pixelSize, 20);
  EXPECT_EQ(out.glyphs[1].box.x, 10);
  // One baseline under the taller ascent (16); the underline below it, under the second glyph.
  EXPECT_EQ(out.glyphs[0].box.y, 44);
  EXPECT_EQ(out.glyphs[1].box.y, 44);
  ASSERT_EQ(out.lines.size(), 1u);
  EXPECT_LT(out.lines[0].box.y, 44);
  EXPECT_EQ(out.lines[0].box.x, 10);
  EXPECT_EQ(out.lines[0].box.width, 20);
}

}  // namespace
}  // namespace engine::testing
