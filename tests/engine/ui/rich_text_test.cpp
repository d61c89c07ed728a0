/*
 * Pins down how rich text markup becomes shown text, first as bare strings and then through a
 * label. A table of strings goes through RichText::Strip, and one longer string goes through
 * RichText::Parse so that its styled runs can be inspected. The Text tests create a TestWorld
 * before the label, set text or fields on it, and read back what it derives from them: plain text,
 * runs, corner colours and preferred size.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

struct StripCase {
  const char* name;
  const char* markup;
  const char* plain;
};
// GoogleTest finds this overload through the namespace of StripCase and prints the case name on a
// failure; without it the struct would be shown as raw bytes.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class RichTextStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(RichTextStripTest, MarkupIsRemovedAndAnythingElseStays) {
  EXPECT_EQ(RichText::Strip(GetParam().markup), GetParam().plain);
}

// Recognised tags vanish, while a tag with an unknown name or an unreadable value stays, together
// with its closing tag. In "<<b>x</b>" the first angle is literal and the scan still finds the tag
// right after it, giving "<x". The names become test name suffixes, so they must be unique and use
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextStripTest,
    ::testing::Values(StripCase{"plain", "Level 12", "Level 12"},
                      StripCase{"bold_italic", "<b>Bold</b> and <i>it</i>", "Bold and it"},
                      StripCase{"colour_hex", "<color=#ff0000>red</color>!", "red!"},
                      StripCase{"colour_name_quoted", "<color=\"yellow\">x</color>", "x"},
                      StripCase{"colour_short_form", "<#00ff00>go</color>", "go"},
                      StripCase{"size_forms", "<size=40>a</size><size=150%>b</size><size=+4>c</size>", "abc"},
                      StripCase{"upper_case_tags", "<B>x</B>", "x"},
                      StripCase{"nested", "<b><color=red>1</color>2</b>", "12"},
                      StripCase{"left_open", "<b>runs to the end", "runs to the end"},
                      StripCase{"line_break", "a<br>b", "a\nb"},
                      StripCase{"unknown_tag", "<wave>hi</wave>", "<wave>hi</wave>"},
                      StripCase{"bad_colour", "<color=#zz>x</color>", "<color=#zz>x</color>"},
                      StripCase{"bad_size", "<size=big>x</size>", "<size=big>x</size>"},
                      StripCase{"close_without_open", "a</b>c", "a</b>c"},
                      StripCase{"lone_angle", "1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
                      StripCase{"unterminated", "x <b", "x <b"},
                      StripCase{"angle_before_tag", "<<b>x</b>", "<x"},
                      StripCase{"empty_tag", "<>", "<>"},
                      StripCase{"empty", "", ""}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return info.param.name; });

// The tags cut "abcde" into five one-letter runs. The second argument is the base size that
// percentages refer to: 50% of 40 gives the 20 expected for "e".
TEST(RichTextTest, RunsCarryTheStyles) {
  ParsedRichText p = RichText::Parse("a<b>b<color=#0000ff>c</b>d</color><size=50%>e", 40);
  EXPECT_EQ(p.plain, "abcde");
  ASSERT_EQ(p.runs.size(), 5u);
  EXPECT_EQ(p.runs[0].style, RichTextStyle{});
  EXPECT_TRUE(p.runs[1].style.bold);
  EXPECT_FALSE(p.runs[1].style.color.has_value());
  EXPECT_TRUE(p.runs[2].style.bold);
  EXPECT_EQ(p.runs[2].style.color, Color::blue());
  EXPECT_FALSE(p.runs[3].style.bold);  // </b> closes bold inside the colour
  EXPECT_EQ(p.runs[3].style.color, Color::blue());
  EXPECT_EQ(p.runs[4].style.size, 20.0f);
  // Run bounds are offsets into the plain text, not the markup, and the end is exclusive: "e" is
  // the fifth plain character, so its run is 4 to 5.
  EXPECT_EQ(p.runs[4].begin, 4u);
  EXPECT_EQ(p.runs[4].end, 5u);
}

TEST(TextTest, RichTextFlagDecidesWhatIsShown) {
  TestWorld tw;
  auto* label = CreateUIObject<Text>("label");
  label->SetText("<b>4,000</b>");
  EXPECT_EQ(label->plainText(), "4,000");
  // The flag changes after the text was set, so the label has to show the raw markup without
  // another SetText.
  label->richText = false;
  EXPECT_EQ(label->plainText(), "<b>4,000</b>");
  // Unparsed text still forms one run, whereas empty text has none.
  ASSERT_EQ(label->runs().size(), 1u);
  label->SetText("");
  EXPECT_EQ(label->plainText(), "");
  EXPECT_TRUE(label->runs().empty());
}

TEST(TextTest, GradientCornersAreTintedByTheColour) {
  TestWorld tw;
  auto* label = CreateUIObject<Text>("label");
  label->SetColor({1, 1, 1, 0.5f});
  label->vertexGradient = {Color::red(), Color::red(), Color::white(), Color::black()};
  EXPECT_EQ(label->cornerColors().topLeft, (Color{1, 1, 1, 0.5f}));  // gradient off
  label->enableVertexGradient = true;
  VertexGradient g = label->cornerColors();
  // Each corner is the gradient colour multiplied by the label colour: red times (1, 1, 1, 0.5)
  // keeps its hue and takes the half alpha.
  EXPECT_EQ(g.topLeft, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(g.bottomRight, (Color{0, 0, 0, 0.5f}));
}

TEST(TextTest, MeasuresByCharactersAndLines) {
  TestWorld tw;
  auto* label = CreateUIObject<Text>("label");
  label->fontSize = 20;
  label->SetText("<b>abc</b>\nabcdé");
  // The width comes from the longer line, "abcdé", as 5 characters: tags add nothing, and the
  // accented letter counts once even though UTF-8 stores it in two bytes.
  EXPECT_FLOAT_EQ(label->preferredWidth(), 5 * 20 * Text::kEmAdvance);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 2 * 20 * Text::kLineHeight);
}

}  // namespace
}  // namespace engine::testing
