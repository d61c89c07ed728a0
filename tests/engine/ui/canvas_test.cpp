/*
 * Checks canvases and what they draw: how a scaler's settings become a scale factor and a canvas
 * size, how points and anchored elements follow the screen, in which order graphics are drawn, and
 * how groups and sprites affect alpha and size. The screen starts at 1080 x 1920, and many
 * expected numbers derive from that. Sizes are worked out during a refresh, so tests that change a
 * setting or the screen step a frame, or call the refresh themselves, before reading them. The
 * drawing order, in contrast, is also read straight after a change, with no frame between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

// One scaler setup and the factor it should yield. The constant matters to the constant pixel
// mode, and the reference and match settings to the mode that scales with the screen; the rows
// fill in the rest just to complete the struct.
struct ScalerCase {
  const char* name;
  Mode mode;
  float constant;
  Vector2 reference;
  Match match;
  float matchWidthOrHeight;
  float factor;  // expected on a 1080 x 1920 screen
};
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }

class ScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerTest, ScaleFactorSizesTheRootCanvas) {
  TestWorld tw;
  const ScalerCase& c = GetParam();
  Canvas* canvas = CreateCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = c.mode;
  scaler->scaleFactor = c.constant;
  scaler->referenceResolution = c.reference;
  scaler->screenMatchMode = c.match;
  scaler->matchWidthOrHeight = c.matchWidthOrHeight;
  tw.Step(1);
  EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4);
  // The canvas shrinks as the factor grows, so that size times factor stays the screen: factor 2.5
  // gives 432 x 768.
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080 / c.factor, 1e-2);
  EXPECT_NEAR(canvas->rectTransform()->rect().height, 1920 / c.factor, 1e-2);
  Vector3 corners[4];
  canvas->rectTransform()->GetWorldCorners(corners);  // the whole screen, whatever the scale
  // Corner 0 is the bottom left and corner 2 the top right, so these two pin down the whole
  // rectangle.
  EXPECT_EQ(corners[0], Vector3::zero());
  EXPECT_EQ(corners[2], (Vector3{1080, 1920, 0}));
}

// With a 1080 x 1080 reference the width ratio is 1 and the height ratio 1920 / 1080, about 1.778.
// Match 0 takes the first and match 1 the second; halfway gives the geometric mean, sqrt(1.778) =
// 1.333, where a plain average would give 1.389. Expand takes the smaller ratio, so the reference
// area fits whole, and Shrink the larger. A constant of zero or an empty reference falls back to
// 1, which also keeps the size from being divided by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerTest,
    ::testing::Values(ScalerCase{"constant", Mode::ConstantPixelSize, 2.5f, {}, Match::MatchWidthOrHeight, 0, 2.5f},
                      ScalerCase{"constant_zero_reads_one", Mode::ConstantPixelSize, 0, {}, Match::MatchWidthOrHeight, 0, 1},
                      ScalerCase{"half_reference", Mode::ScaleWithScreenSize, 1, {540, 960}, Match::MatchWidthOrHeight, 0, 2},
                      ScalerCase{"match_width", Mode::ScaleWithScreenSize, 1, {1080, 1080}, Match::MatchWidthOrHeight, 0, 1},
                      ScalerCase{"match_height", Mode::ScaleWithScreenSize, 1, {1080, 1080}, Match::MatchWidthOrHeight, 1,
                                 1920.0f / 1080.0f},
                      ScalerCase{"match_halfway_is_geometric", Mode::ScaleWithScreenSize, 1, {1080, 1080},
                                 Match::MatchWidthOrHeight, 0.5f, std::sqrt(1920.0f / 1080.0f)},
                      ScalerCase{"expand", Mode::ScaleWithScreenSize, 1, {1080, 1080}, Match::Expand, 0, 1},
                      ScalerCase{"shrink", Mode::ScaleWithScreenSize, 1, {1080, 1080}, Match::Shrink, 0, 1920.0f / 1080.0f},
                      ScalerCase{"no_reference_reads_one", Mode::ScaleWithScreenSize, 1, {0, 0}, Match::MatchWidthOrHeight, 0, 1}),
    [](const ::testing::TestParamInfo<ScalerCase>& info) { return info.param.name; });

// The factor is kept between frames, for the settings and the screen it was worked out from.
TEST(CanvasTest, AScalerChangedLaterRescalesTheCanvas) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = Mode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  tw.Step(1);
  // Both ratios are 2 here, 1080 / 540 and 1920 / 960, so the canvas is 540 wide.
  EXPECT_EQ(canvas->rectTransform()->rect().width, 540);
  scaler->referenceResolution = {1080, 1920};
  tw.Step(1);
  EXPECT_EQ(canvas->rectTransform()->rect().width, 1080);
  // Only the screen changes this time, with the scaler left alone. The width ratio becomes 540 /
  // 1080 = 0.5 while the height ratio stays 1, and the expected 0.5 is the width's.
  tw->screen().width = 540;
  tw.Step(1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  scaler->SetEnabled(false);
  tw.Step(1);
  // Without the scaler the factor is back at 1 and the canvas is as wide as the screen, 540. A
  // leftover factor of 0.5 would give 1080.
  EXPECT_EQ(canvas->rectTransform()->rect().width, 540);
}

TEST(CanvasTest, ScreenPointsConvertThroughTheScaleFactor) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  canvas->SetScaleFactor(2);
  tw.Step(1);
  EXPECT_EQ(canvas->ScreenToCanvasPoint(kScreenCentre), Vector2::zero());
  // Canvas points are measured from the centre and divided by the factor: (1080 - 540) / 2 = 270
  // and (1920 - 960) / 2 = 480.
  EXPECT_EQ(canvas->ScreenToCanvasPoint({1080, 1920}), (Vector2{270, 480}));
  EXPECT_EQ(canvas->CanvasToScreenPoint({-270, -480}), Vector2::zero());
}

TEST(CanvasTest, ScreenResizeKeepsAnchoredElementsOnTheirEdges) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* bar = MakeRect("bar", canvas->transform(), {0, -50}, {300, 100});
  bar->SetAnchors({0.5f, 1}, {0.5f, 1});
  // An anchored position is measured from the anchors, so it is set again once they have moved to
  // the top edge.
  bar->SetAnchoredPosition({0, -50});
  tw.Step(1);
  // The bar hangs 50 below the top: 1920 - 50 = 1870 here, and 1280 - 50 = 1230 after the resize,
  // centred across the screen both times.
  EXPECT_EQ(bar->position(), (Vector3{540, 1870, 0}));
  tw->screen().width = 720;
  tw->screen().height = 1280;
  tw.Step(1);
  EXPECT_EQ(bar->position(), (Vector3{360, 1230, 0}));
  EXPECT_EQ(bar->anchoredPosition(), (Vector2{0, -50}));
}

TEST(CanvasTest, GraphicsAreListedInDrawingOrder) {
  TestWorld tw;
  // The canvas with the higher order is made first, so a list that merely followed creation order
  // would come out wrong.
  Canvas* high = CreateCanvas("high", 2);
  Canvas* low = CreateCanvas("low", 0);
  RectTransform* a = MakeRect("a", high->transform(), {}, {10, 10});
  a->gameObject()->AddComponent<Image>();
  MakeRect("a_child", a, {}, {10, 10})->gameObject()->AddComponent<Image>();
  MakeRect("b", low->transform(), {}, {10, 10})->gameObject()->AddComponent<Image>();
  RectTransform* hidden = MakeRect("hidden", low->transform(), {}, {10, 10});
  // The object stays active and only its image is disabled, which is enough to keep it off the
  // list.
  hidden->gameObject()->AddComponent<Image>()->SetEnabled(false);
  MakeRect("c", low->transform(), {}, {10, 10})->gameObject()->AddComponent<Text>();
  std::vector<std::string> names;
  for (const DrawnGraphic& d : tw->System<CanvasSystem>().GraphicsInDrawOrder()) names.push_back(d.graphic->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a", "a_child"}));
}

// The list is kept between calls; what changes it without a change of the object tree (a
// sorting order, an override) is a plain field, and is seen too.
TEST(CanvasTest, TheDrawingOrderFollowsChangesBetweenCalls) {
  TestWorld tw;
  Canvas* first = CreateCanvas("first", 0);
  Canvas* second = CreateCanvas("second", 1);
  RectTransform* a = MakeRect("a", first->transform(), {}, {10, 10});
  a->gameObject()->AddComponent<Image>();
  RectTransform* nested = MakeRect("nested", first->transform(), {}, {10, 10});
  Canvas* inner = nested->gameObject()->AddComponent<Canvas>();
  // Without the override this order has no effect yet: the nested canvas is drawn in its place
  // inside the first canvas, ahead of "b".
  inner->sortingOrder = 2;
  nested->gameObject()->AddComponent<Image>();
  MakeRect("b", second->transform(), {}, {10, 10})->gameObject()->AddComponent<Image>();
  auto names = [&] {
    std::vector<std::string> out;
    for (const DrawnGraphic& d : tw->System<CanvasSystem>().GraphicsInDrawOrder()) out.push_back(d.graphic->gameObject()->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "nested", "b"}));
  // Order 3 moves the first canvas past the second one's 1 and takes the nested canvas along.
  first->sortingOrder = 3;
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "a", "nested"}));
  inner->overrideSorting = true;  // 2: between the two
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "nested", "a"}));
  // Here the object tree changes as well: "a" drops out and "c" joins the second canvas, with a
  // single read after both.
  a->gameObject()->SetActive(false);
  MakeRect("c", second->transform(), {}, {10, 10})->gameObject()->AddComponent<Image>();
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "c", "nested"}));
}

// Opens a canvas from inside the layout pass, once, and refreshes the canvases again from there.
class CanvasOpener : public Behaviour, public ILayoutSelfController {
 public:
  void SetLayoutHorizontal() override {
    // The refresh below may lay this object out again. As the field is set before that call, a
    // second entry returns here instead of opening canvases without end.
    if (opened) return;
    opened = CreateCanvas("opened", 5);
    MakeRect("late", opened->transform(), {}, {10, 10})->gameObject()->AddComponent<Image>();
    World::current()->System<CanvasSystem>().Refresh();
  }
  void SetLayoutVertical() override {}
  Canvas* opened = nullptr;
};

TEST(CanvasTest, ACanvasOpenedByALayoutMidRefreshIsSizedAndTheRefreshGoesOn) {
  TestWorld tw;
  Canvas* first = CreateCanvas("first", 0);
  auto* opener = MakeRect("opener", first->transform(), {}, {10, 10})->gameObject()->AddComponent<CanvasOpener>();
  Canvas* after = CreateCanvas("after", 1);
  after->SetScaleFactor(2);
  // The refresh is called directly and not through a frame, so a single outer refresh has to do
  // everything checked below.
  tw->System<CanvasSystem>().Refresh();
  ASSERT_NE(opener->opened, nullptr);
  // The canvas did not exist when the outer refresh began, yet it already has the full screen
  // width at scale 1.
  EXPECT_EQ(opener->opened->rectTransform()->rect().width, 1080);
  EXPECT_EQ(after->rectTransform()->rect().width, 540);  // the outer refresh went on after the nested one
  std::vector<std::string> names;
  for (const DrawnGraphic& d : tw->System<CanvasSystem>().GraphicsInDrawOrder()) names.push_back(d.graphic->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"late"}));
}

TEST(CanvasTest, UiHelpersMakeUiLayerObjectsAndGraphicsGetARectTransform) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  EXPECT_EQ(canvas->gameObject()->layer(), kUILayer);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), kUILayer);
  // Made without a rect transform on purpose: adding the image has to supply one.
  GameObject* plain = GameObject::Create("plain", canvas->transform());
  auto* image = plain->AddComponent<Image>();
  EXPECT_NE(image->rectTransform(), nullptr);
  EXPECT_EQ(image->canvas(), canvas);
  EXPECT_EQ(GameObject::Create("outside")->AddComponent<Image>()->canvas(), nullptr);
}

TEST(CanvasGroupTest, AlphaMultipliesDownToTheFirstGroupIgnoringItsParents) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* outer = MakeRect("outer", canvas->transform(), {}, {10, 10});
  RectTransform* inner = MakeRect("inner", outer, {}, {10, 10});
  auto* image = MakeRect("leaf", inner, {}, {10, 10})->gameObject()->AddComponent<Image>();
  outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.4f);
  image->SetColor({1, 1, 1, 0.5f});
  image->SetRendererAlpha(0.5f);
  // Four factors multiply: the colour's 0.5, the renderer's 0.5, the inner group's 0.4 and the
  // outer group's 0.5, giving 0.05.
  EXPECT_FLOAT_EQ(image->drawnColor().a, 0.5f * 0.5f * 0.4f * 0.5f);
  innerGroup->ignoreParentGroups = true;
  // The outer 0.5 no longer counts. This value covers groups only, so the image's own two factors
  // are not in it either.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image->gameObject()), 0.4f);
  innerGroup->SetAlpha(3);
  EXPECT_FLOAT_EQ(innerGroup->alpha(), 1);
}

struct FillCase {
  float input, stored;
};

TEST(ImageTest, FillAmountIsClamped) {
  TestWorld tw;
  auto* image = CreateUIObject<Image>("img");
  // NaN needs its own row: every comparison with it is false, so an ordinary clamp would let it
  // through.
  const FillCase cases[] = {{-1, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const FillCase& c : cases) {
    image->SetFillAmount(c.input);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.stored) << "input " << c.input;
  }
}

TEST(ImageTest, MissingSpriteDrawsNothingAndKeepsItsSize) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* rt = MakeRect("img", canvas->transform(), {}, {120, 80});
  auto* image = rt->gameObject()->AddComponent<Image>();
  EXPECT_FALSE(image->drawsSomething());
  EXPECT_EQ(image->nativeSize(), Vector2::zero());
  // With no sprite there is no native size to apply, so the call must leave 120 x 80 alone and not
  // collapse the rect to zero.
  image->SetNativeSize();
  image->preserveAspect = true;
  EXPECT_EQ(rt->sizeDelta(), (Vector2{120, 80}));
  EXPECT_EQ(image->drawnRect().size(), (Vector2{120, 80}));
  EXPECT_TRUE(image->Raycast(kScreenCentre, nullptr));  // still an invisible blocker
}

TEST(ImageTest, NativeSizeAndPreservedAspectFollowTheSprite) {
  TestWorld tw;
  Canvas* canvas = CreateCanvas();
  RectTransform* rt = MakeRect("img", canvas->transform(), {}, {100, 100});
  // The image starts stretched over its parent. Taking the native size has to bring the anchors
  // together, or the parent's size would be added to the sprite's.
  rt->SetAnchors({0, 0}, {1, 1});
  auto* image = rt->gameObject()->AddComponent<Image>();
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, 64, 32};
  sprite->pixelsPerUnit = 200;
  dynamic_cast<SpriteProperty*>(image)->SetSprite(sprite);  // as the animator would
  EXPECT_TRUE(image->drawsSomething());
  // At 200 pixels per unit the 64 x 32 sprite comes out at half its pixel size.
  EXPECT_EQ(image->nativeSize(), (Vector2{32, 16}));
  image->SetNativeSize();
  EXPECT_EQ(rt->rect().size(), (Vector2{32, 16}));
  EXPECT_EQ(rt->anchorMax(), rt->anchorMin());

  rt->SetSizeDelta({100, 100});
  image->preserveAspect = true;
  Rect drawn = image->drawnRect();
  // The sprite is twice as wide as it is high, so in a 100 x 100 rect the width limits it: 100 x
  // 50, centred, with its lower left corner at (-50, -25).
  EXPECT_EQ(drawn.size(), (Vector2{100, 50}));
  EXPECT_EQ(drawn.position(), (Vector2{-50, -25}));
}

}  // namespace
}  // namespace engine::testing
