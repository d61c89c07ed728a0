/*
 * Checks colours as they pass between float channels, bytes, HTML-style text and HSV. Parsing and
 * formatting are tested against fixed values and then against each other, as are the byte and HSV
 * conversions. Float channels may lie outside 0 to 1, and the tests pin down where they are
 * clamped (text, bytes) and where they are kept (arithmetic, HSV by default).
 */
#include "engine/core/math/color.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/math/math_test_support.h"

namespace engine {
namespace {

// Builds the expected colour from byte values, opaque unless an alpha is given.
Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

struct ParseCase {
  std::string text;
  Color expected;
};

class ColorParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParseTest, ParsesValidStrings) {
  const ParseCase& c = GetParam();
  // Starts from values no case expects, so a channel the parser failed to write would show,
  // including the alpha of a text that has none.
  Color out{9, 9, 9, 9};
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, out)) << c.text;
  EXPECT_EQ(out, c.expected) << c.text;
}

// In the short forms each digit is doubled: "#f80" reads as ff 88 00, which is 255, 136, 0. Names
// follow HTML, not the Color constants: "lime" is Color::green(), while "green" is the darker 0,
// 128, 0.
INSTANTIATE_TEST_SUITE_P(
    Valid, ColorParseTest,
    ::testing::Values(ParseCase{"#FF0000", Color::red()}, ParseCase{"#ff8000", Bytes(255, 128, 0)},
                      ParseCase{"#f80", Bytes(255, 136, 0)}, ParseCase{"#00FF0080", Bytes(0, 255, 0, 128)},
                      ParseCase{"#1234", Bytes(0x11, 0x22, 0x33, 0x44)}, ParseCase{"#000000", Color::black()},
                      ParseCase{"red", Color::red()}, ParseCase{"Red", Color::red()},
                      ParseCase{"darkblue", Bytes(0, 0, 160)}, ParseCase{"lightblue", Bytes(173, 216, 230)},
                      ParseCase{"purple", Bytes(128, 0, 128)}, ParseCase{"yellow", Bytes(255, 255, 0)},
                      ParseCase{"lime", Color::green()}, ParseCase{"green", Bytes(0, 128, 0)},
                      ParseCase{"grey", Bytes(128, 128, 128)}, ParseCase{"orange", Bytes(255, 165, 0)},
                      ParseCase{"aqua", Color::cyan()}, ParseCase{"fuchsia", Color::magenta()},
                      ParseCase{"navy", Bytes(0, 0, 128)}, ParseCase{"silver", Bytes(192, 192, 192)}));

TEST(ColorTest, RejectsInvalidStringsAndLeavesOutputAlone) {
  // Only 3, 4, 6 or 8 hex digits after the "#" are accepted, and a name must match as a whole.
  // Spaces are not trimmed, and a sign does not count as a digit.
  const std::string invalid[] = {"",        "#",    "#12",     "#12345", "#1234567", "#123456789", "#GG0000", "FF0000",
                                 "#FF 000", " red", "reddish", "#-12",   "darkred",  "#FF0000 ",   "re"};
  for (const std::string& text : invalid) {
    Color out{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out)) << '"' << text << '"';
    EXPECT_EQ(out, Color(0.1f, 0.2f, 0.3f, 0.4f)) << text;
  }
}

TEST(ColorTest, HtmlStringsRoundAndClamp) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()), "FF0000");
  // 0.5 * 255 = 127.5 rounds up to 128 (80 in hex), and 0.25 * 255 = 63.75 rounds to 64 (40).
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.2f, 1)), "FF0033FF");
  // 0.698 * 255 = 177.99, which is B2 when rounded but would be B1 if cut off.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0.0392157f, 0.698f, 1)), "0AB2FF");  // rounded, not truncated
  const Color c = Bytes(12, 34, 56, 78);
  Color back;
  // The formatter leaves out the "#" that the parser needs before hex digits.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(c), back));
  EXPECT_EQ(back, c);
}

TEST(ColorTest, Color32ConversionsRoundToNearestByte) {
  EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color32(Color(1.5f, -0.5f, 0.2f, 0)), Color32(255, 0, 51, 0));
  EXPECT_EQ(static_cast<Color>(Color32(255, 0, 51, 0)), Color(1, 0, 0.2f, 0));
  // Every byte must survive the trip through float, which rounding to the nearest byte ensures.
  EXPECT_EQ(Color32(static_cast<Color>(Color32(1, 2, 254, 128))), Color32(1, 2, 254, 128));
}

TEST(ColorTest, DefaultsOperatorsAndLerp) {
  EXPECT_EQ(Color(), Color(0, 0, 0, 0));
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * Color(0.5f, 0.5f, 2, 0.5f), Color(0.1f, 0.2f, 1.2f, 0.5f));
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 2.0f, Color(0.4f, 0.8f, 1.2f, 2));
  // Alpha takes part in the arithmetic like any other channel, so 1 - 1 leaves 0 here.
  EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  // The factor is clamped, so 3 gives the end colour itself.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::clear(), 3), Color::clear());
  EXPECT_NE(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.501f));
}

TEST(ColorTest, HsvKnownValuesAndRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  const Case cases[] = {
      {Color::red(), 0, 1, 1},
      {Color::green(), 1.0f / 3, 1, 1},
      {Color::blue(), 2.0f / 3, 1, 1},
      {Color::magenta(), 5.0f / 6, 1, 1},
      {Color::white(), 0, 0, 1},
      {Color::black(), 0, 0, 0},
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color(0.2f, 0.4f, 0.3f), 5.0f / 12, 0.5f, 0.4f},
  };
  // For (0.2, 0.4, 0.3) the spread is 0.2, so s = 0.2 / 0.4 = 0.5. Green is largest, so h = (2 +
  // (0.3 - 0.2) / 0.2) / 6 = 5/12. Greys have no hue and report 0.
  for (const Case& c : cases) {
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
  }
  for (float r = 0; r <= 1; r += 0.125f)
    for (float g = 0; g <= 1; g += 0.25f)
      for (float b = 0; b <= 1; b += 0.2f) {
        float h, s, v;
        Color::RGBToHSV({r, g, b}, h, s, v);
        EXPECT_GE(h, 0.0f);
        // Hue 1 is the same as hue 0, so the range leaves it out.
        EXPECT_LT(h, 1.0f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(r, g, b)) << r << " " << g << " " << b;
      }
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red());  // hue wraps
  // -1/3 wraps to 2/3, which is blue.
  EXPECT_EQ(Color::HSVToRGB(-1.0f / 3, 1, 1), Color::blue());
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2), Color(2, 2, 2));
  // The last argument turns off values above 1; without it they pass through, as in the line
  // before.
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white());
}

}  // namespace
}  // namespace engine
