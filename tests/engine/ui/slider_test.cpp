/*
 * Tests a slider from its number handling up to pointer input. A table checks clamping, rounding
 * and normalising for one value at a time, and a second test records which setters notify. The
 * last two tests place the slider on a canvas, so that the value shows up in the anchors of the
 * fill and handle, and presses and drags turn into values. Each test makes its own TestWorld
 * before creating objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// The normalized value is the distance from min as a share of the range: -2 in the range -5 to -1
// is 3 / 4 = 0.75.
struct ClampCase {
  const char* name;
  float min, max;
  bool wholeNumbers;
  float input;
  float value;       // expected
  float normalized;  // expected
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class SliderClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SliderClampTest, ValueIsClampedIntoTheRange) {
  TestWorld tw;
  const ClampCase& c = GetParam();
  auto* slider = CreateUIObject<Slider>("s");
  slider->SetMinValue(c.min);
  slider->SetMaxValue(c.max);
  slider->SetWholeNumbers(c.wholeNumbers);
  // The value goes in last, so it meets the final range and rounding mode; set earlier, it would
  // be clamped to whatever range held at that moment.
  slider->SetValue(c.input);
  EXPECT_FLOAT_EQ(slider->value(), c.value);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
}

// NaN compares false with everything, so a clamp built from plain comparisons can let it through;
// the table expects the minimum instead.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Rounding comes with clamping: 0.6 becomes 1 within 0.5 to 3.5, which normalizes to 0.5 / 3 =
// 1/6. A backwards range clamps between its ends but still measures from min, so 2.5 in 10 to 0
// gives (2.5 - 10) / (0 - 10) = 0.75. An empty range has no width to divide by and reads 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderClampTest,
    ::testing::Values(ClampCase{"inside", 0, 10, false, 2.5f, 2.5f, 0.25f},
                      ClampCase{"below", 0, 10, false, -3, 0, 0},
                      ClampCase{"above", 0, 10, false, 12, 10, 1},
                      ClampCase{"whole_rounds", 0, 10, true, 2.6f, 3, 0.3f},
                      ClampCase{"whole_rounds_half_to_even", 0, 10, true, 2.5f, 2, 0.2f},
                      ClampCase{"whole_with_fractional_bounds", 0.5f, 3.5f, true, 0.6f, 1, 1.0f / 6.0f},
                      ClampCase{"negative_range", -5, -1, false, -2, -2, 0.75f},
                      ClampCase{"backwards_range_clamps_between", 10, 0, false, 12, 10, 0},
                      ClampCase{"backwards_range_normalizes_from_min", 10, 0, false, 2.5f, 2.5f, 0.75f},
                      ClampCase{"empty_range", 4, 4, false, 9, 4, 0},
                      ClampCase{"nan_reads_as_min", 1, 10, false, kNaN, 1, 0}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

TEST(SliderTest, NotifiesOnRealChangesOnly) {
  TestWorld tw;
  auto* slider = CreateUIObject<Slider>("s");
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  slider->SetValue(4);
  slider->SetValue(4);  // same value: silent
  // The 6 is stored but must not appear in the record below.
  slider->SetValueWithoutNotify(6);
  slider->SetValue(20);      // clamped to 10
  slider->SetMaxValue(8);    // re-clamps the value, and says so
  slider->SetWholeNumbers(true);  // 8 is whole already: silent
  // Half of the range 0 to 8 is 4, the last entry recorded.
  slider->SetNormalizedValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{4, 10, 8, 4}));
  EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST(SliderTest, FillAndHandleFollowTheValue) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* root = MakeRect("slider", canvas->transform(), {}, {200, 20});
  auto* slider = root->gameObject()->AddComponent<Slider>();
  RectTransform* fill = MakeRect("fill", root, {}, {0, 0});
  RectTransform* handle = MakeRect("handle", root, {}, {10, 10});
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->SetValue(0.25f);
  // The fill stretches between its anchors, from the left edge to a quarter of the width.
  EXPECT_EQ(fill->anchorMax(), (Vector2{0.25f, 1}));
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
  slider->SetDirection(Slider::Direction::RightToLeft);
  // Right to left mirrors the anchors: the fill now starts at 1 - 0.25 = 0.75 and the handle sits
  // there too. The direction change alone must move them, as no value is set in between.
  EXPECT_EQ(fill->anchorMin(), (Vector2{0.75f, 0}));
  EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.75f);

  auto* filled = fill->gameObject()->AddComponent<Image>();
  // With a Filled image on the fill object, the value drives the fill amount. The image arrives
  // after fillRect was assigned, so it has to be noticed by the next value change.
  filled->type = Image::Type::Filled;
  slider->SetValue(0.6f);
  EXPECT_FLOAT_EQ(filled->fillAmount(), 0.6f);
}

TEST(SliderTest, PressAndDragSetTheValueUnlessNotInteractable) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* root = MakeRect("slider", canvas->transform(), {}, {200, 40});
  root->gameObject()->AddComponent<Image>();
  auto* slider = root->gameObject()->AddComponent<Slider>();
  slider->SetMaxValue(100);
  // The slider is 200 wide around the screen centre, so it starts 100 left of it. A press at -50
  // lies 50 / 200 along, giving 25; the move to +60 lies 160 / 200 along, giving 80, and its
  // vertical offset of 5 has no effect.
  tw.input().Down(1, 0, kScreenCentre + Vector2{-50, 0}).Move(2, 0, kScreenCentre + Vector2{60, 5});
  tw.input().Move(3, 0, kScreenCentre + Vector2{500, 0}).Up(4, 0, kScreenCentre + Vector2{500, 0});
  tw.Step(1);
  EXPECT_FLOAT_EQ(slider->value(), 25);
  tw.Step(1);
  EXPECT_FLOAT_EQ(slider->value(), 80);
  tw.Step(2);
  EXPECT_FLOAT_EQ(slider->value(), 100);  // dragged past the end: clamped

  slider->SetInteractable(false);
  // An accepted tap at the centre would set 50, so a value still at 100 shows that it was ignored.
  tw.input().Tap(6, kScreenCentre);
  tw.Step(3);
  EXPECT_FLOAT_EQ(slider->value(), 100);
}

}  // namespace
}  // namespace engine::testing
