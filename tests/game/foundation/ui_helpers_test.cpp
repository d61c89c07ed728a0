/*
 * Checks the screen-side helpers: world to canvas conversion, pointer tests, picking rays, and the
 * labels that show money and version. Tests that need a main camera tag one MainCamera, and
 * simulated input takes effect as the world is stepped. The label components are added to an
 * inactive object, which is switched on once it is complete, so that they start with their fields
 * and siblings in place.
 */
#include <gtest/gtest.h>

#include "engine/render/camera/camera.h"
#include "game/foundation/helpers.h"
#include "game/foundation/money_frame_ui.h"
#include "game/foundation/ui_helpers.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// Canvas coordinates start at the centre, so a point straight ahead of the camera gives (0, 0) and
// the view's top right corner gives half the canvas size. The first call passes no camera and
// relies on the MainCamera tag.
TEST(UIHelpersTest, WorldToCanvasFromTheViewCentreAndCorner) {
  engine::testing::TestWorld tw;
  GameObject* camGo = GameObject::Create("cam");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  Canvas* canvas = CreateCanvas("Canvas", 0);
  tw.Step();
  Vector2 size = canvas->GetComponent<RectTransform>()->rect().size();
  Vector2 centre = UIHelpers::WorldToCanvas(canvas, {0, 0, 10});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  Vector3 corner = cam->ViewportToWorldPoint({1, 1, 10});
  Vector2 c = UIHelpers::WorldToCanvas(canvas, corner, cam);
  EXPECT_NEAR(c.x, size.x / 2, 0.5f);
  EXPECT_NEAR(c.y, size.y / 2, 0.5f);
  EXPECT_EQ(Helpers::WorldToCanvas(canvas, corner, cam), c);  // under the shared helpers' name too
}

TEST(UIHelpersTest, PointerOverUI) {
  engine::testing::TestWorld tw;
  GameObject* canvas = CreateCanvas("Canvas", 0)->gameObject();
  GameObject* button = CreateUIObject<Image>("button", canvas->transform())->gameObject();
  auto* rt = button->GetComponent<RectTransform>();
  rt->SetSizeDelta({200, 100});
  tw.input().Hold(2, {540, 960}, 5);
  tw.Step(3);
  EXPECT_TRUE(UIHelpers::IsPointerOverUI());
  EXPECT_FALSE(UIHelpers::raycastResults.empty());
  // The same test and data under the shared helpers' names.
  EXPECT_TRUE(Helpers::IsPointerOverUI());
  // Equal addresses show that both names refer to one list, not to two with equal contents.
  EXPECT_EQ(&Helpers::raycastResults, &UIHelpers::raycastResults);
  EXPECT_EQ(Helpers::pointerEventData.position, (Vector2{540, 960}));
  tw.input().Hold(10, {10, 10}, 5);
  tw.Step(8);
  EXPECT_FALSE(UIHelpers::IsPointerOverUI());
}

TEST(MoneyFrameUITest, ShowsTheBalancesAndRefreshesUntilDestroyed) {
  engine::testing::TestWorld tw;
  tw->assets().Register<MoneyDisplayData>("Money");
  auto* wallet = tw->assets().Load<MoneyDisplayData>("Money");
  wallet->cash = 12500;
  wallet->coin = 3;
  GameObject* canvas = CreateCanvas("Canvas", 0)->gameObject();
  GameObject* bar = CreateUIObject("bar", canvas->transform());
  bar->SetActive(false);
  auto* frame = bar->AddComponent<MoneyFrameUI>();
  auto* cashLabel = CreateUIObject<Text>("cash", bar->transform());
  auto* coinLabel = CreateUIObject<Text>("coin", bar->transform());
  frame->m_moneyData = wallet;
  frame->m_cashValue = cashLabel;
  frame->m_coinValue = coinLabel;
  bar->SetActive(true);  // created after a change: shows the balances at once
  EXPECT_EQ(cashLabel->text(), "12,500");
  EXPECT_EQ(coinLabel->text(), "3");
  wallet->cash += 500;
  wallet->ChangeValue(CashType::cash, 1);
  EXPECT_EQ(cashLabel->text(), "13,000");
  // The wallet outlives the frame. Destroying the frame has to remove its handler, or the next
  // change would call into a destroyed object; the label stays at 13,000 and the handler count
  // drops to 0.
  Object::DestroyImmediate(frame);
  wallet->cash += 1;
  wallet->ChangeValue(CashType::cash, 1);
  EXPECT_EQ(cashLabel->text(), "13,000");
  EXPECT_EQ(wallet->OnMoneyChange.count(), 0u);
}

TEST(VersionDisplayTest, ShowsTheApplicationVersion) {
  engine::testing::TestWorld tw;
  GameObject* go = CreateUIObject<Text>("version", CreateCanvas("Canvas", 0)->transform())->gameObject();
  go->SetActive(false);
  go->AddComponent<VersionDisplay>();
  go->SetActive(true);
  EXPECT_EQ(go->GetComponent<Text>()->text(), Application::version());
}

}  // namespace
}  // namespace game

#include "engine/physics/box_collider.h"

namespace game {
namespace {

TEST(MyCodeUltilitesTest, RaysThroughThePointerAndATouch) {
  engine::testing::TestWorld tw;
  EXPECT_EQ(MyCodeUltilites::CastRay3D().collider(), nullptr);  // no camera: an empty hit
  GameObject* camGo = GameObject::Create("cam");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  GameObject* box = GameObject::Create("box");
  // The camera stays at the origin facing the box 30 units ahead, so a ray through the screen
  // centre hits it.
  box->transform()->SetPosition({0, 0, 30});
  box->AddComponent<BoxCollider>();
  Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
  tw.input().Hold(2, centre, 5);
  tw.Step(3);
  RaycastHit hit = MyCodeUltilites::CastRay3D();
  ASSERT_NE(hit.collider(), nullptr);
  EXPECT_EQ(hit.collider()->gameObject(), box);
  // A copy of the current touch, moved to a corner. The pointer itself still rests on the box, so
  // a miss shows that the ray uses the position in the touch it is given.
  Touch aside = Input::GetTouch(0);
  aside.position = {10, 10};
  EXPECT_EQ(MyCodeUltilites::CastTouchRay(aside).collider(), nullptr);
  Vector3 screen = MyCodeUltilites::GetScreenPosition(cam, {0, 0, 30});
  EXPECT_NEAR(screen.x, centre.x, 0.5f);
  // The z of a screen position is the distance in front of the camera.
  EXPECT_NEAR(screen.z, 30, 1e-3);
}

}  // namespace
}  // namespace game
