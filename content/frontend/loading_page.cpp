/*
 * Builds the loading scene's interface in code and wires it to a single LoadingScript.
 * BuildLoadingPage makes the loading screen first, then the story page on the same canvas, with
 * ComicSprite's picture and the captions from kPanels. The script is given the bar, the page, the
 * picture and the skip button, and the button calls back into it.
 */
#include "content/frontend/loading_page.h"

#include <array>

#include "content/assets/data_assets.h"
#include "content/frontend/menu_canvas.h"
#include "content/ui/picture.h"
#include "content/ui/screen_builders.h"
#include "engine/tween/tweens.h"
#include "game/frontend/loading/loading_script.h"

namespace content::frontend {

using namespace engine;

namespace {

struct ComicPanel {
  Color sky;
  Color thing;
  const char* caption;
};
// In reading order: 0 and 1 are the top row, 2 and 3 the bottom. ComicSprite and the caption loop
// both index this table and both count to 4, so a change in its length affects both.
constexpr std::array<ComicPanel, 4> kPanels{{
    {{0.55f, 0.8f, 0.95f, 1}, {0.95f, 0.6f, 0.2f, 1}, "A town full of parcels..."},
    {{0.95f, 0.85f, 0.55f, 1}, {0.3f, 0.55f, 0.9f, 1}, "...and nobody to bring them."},
    {{0.7f, 0.9f, 0.7f, 1}, {0.9f, 0.3f, 0.3f, 1}, "One driver takes the wheel."},
    {{0.85f, 0.75f, 0.95f, 1}, {0.3f, 0.75f, 0.4f, 1}, "Every kerb, every street: sprint!"},
}};
constexpr int kPanelPixels = 240;

// The comic: four panels, two by two, each a sky, a road and a shape standing in for its scene.
SpritePtr ComicSprite() {
  // Two panels of 240 and three gaps of 8 make a picture 504 pixels square.
  ui::Picture picture(2 * kPanelPixels + 24, 2 * kPanelPixels + 24, Color(0.12f, 0.12f, 0.14f, 1));
  for (int i = 0; i < 4; ++i) {
    const float x0 = 8 + static_cast<float>(i % 2) * (kPanelPixels + 8);
    // Here y grows upward, so the first row needs the larger value: panels 0 and 1 get y0 = 256,
    // panels 2 and 3 get y0 = 8.
    const float y0 = 8 + static_cast<float>(1 - i / 2) * (kPanelPixels + 8);
    const ComicPanel& p = kPanels[static_cast<size_t>(i)];
    picture.RoundedRect({x0, y0}, {x0 + kPanelPixels, y0 + kPanelPixels}, 10, p.sky);
    picture.RoundedRect({x0, y0}, {x0 + kPanelPixels, y0 + 70}, 10, Color(0.3f, 0.3f, 0.33f, 1));
    picture.Line({x0 + 20, y0 + 35}, {x0 + kPanelPixels - 20, y0 + 35}, 4, Color(1, 1, 1, 0.8f));
    const Vector2 c{x0 + kPanelPixels / 2.0f, y0 + 130};
    // Panel 2 shows a car, whose wheels reach down to y0 + 69, just touching the road that ends at
    // y0 + 70. Panel 3 shows a star, and the first two show a row of blocks.
    if (i == 2) {
      picture.RoundedRect({c.x - 60, c.y - 40}, {c.x + 60, c.y + 20}, 12, p.thing);
      picture.Disc({c.x - 35, c.y - 45}, 16, Color(0.1f, 0.1f, 0.1f, 1));
      picture.Disc({c.x + 35, c.y - 45}, 16, Color(0.1f, 0.1f, 0.1f, 1));
    } else if (i == 3) {
      picture.Polygon(ui::Picture::Star(c, 60, 26), p.thing);
    } else {
      for (int k = 0; k < 3; ++k) {
        // Blocks 40 wide at steps of 50 run from c.x - 70 to c.x + 70, which centres the three on
        // the panel.
        const float bx = c.x - 70 + 50.0f * static_cast<float>(k);
        picture.RoundedRect({bx, c.y - 40}, {bx + 40, c.y + 0}, 4, p.thing);
      }
    }
  }
  return picture.ToSprite("comic_page");
}

Slider* LoadingBar(Transform* parent) {
  Image* back = ui::Panel("LoadingBar", parent, {0, -600}, {800, 48}, Color(0.25f, 0.28f, 0.35f, 1));
  auto* bar = back->gameObject()->AddComponent<Slider>();
  Image* fill = ui::Panel("Fill", back->transform(), {0, 0}, {0, 0}, Color(0.3f, 0.8f, 0.45f, 1));
  bar->fillRect = fill->GetComponent<RectTransform>();
  // The bar only displays progress; the player must not be able to drag it.
  bar->SetInteractable(false);
  return bar;
}

}  // namespace

void BuildLoadingPage() {
  GameObject* canvas = MenuCanvas("LoadingCanvas", 10);
  Image* screen = ui::Panel("LoadingScreen", canvas->transform(), {0, 0}, {0, 0}, Color(0.14f, 0.2f, 0.3f, 1));
  ui::Stretch(screen->gameObject());
  Text* title = ui::Label("Title", screen->transform(), {0, 300}, {1000, 200}, 120);
  title->SetText("Kerb Sprint");
  title->SetColor(Color::white());
  Text* loading = ui::Label("Loading", screen->transform(), {0, -520}, {800, 80}, 48);
  loading->SetText("Loading...");
  loading->SetColor(Color::white());
  auto* script = screen->gameObject()->AddComponent<game::LoadingScript>();
  script->LoadingSlider = LoadingBar(screen->transform());
  script->BGM = AudioClip::Create("bgm_loading", 12);
  script->UserDataValue = Assets::Load<game::UserDataScriptableObject>(kUserData);

  Image* story = ui::Panel("StoryPage", canvas->transform(), {0, 0}, {0, 0}, Color(0.08f, 0.08f, 0.1f, 1));
  ui::Stretch(story->gameObject());
  auto* comic = CreateUIObject<Image>("ComicPage", story->transform());
  comic->SetSprite(ComicSprite());
  comic->SetColor(Color(1, 1, 1, 0));  // fades in
  comic->GetComponent<RectTransform>()->SetAnchoredPosition({0, 60});
  comic->GetComponent<RectTransform>()->SetSizeDelta({1000, 1000});
  for (int i = 0; i < 4; ++i) {
    // The 504-pixel picture is shown 1000 units wide, which puts the panel centres about 246 units
    // either side of the middle; 250 therefore centres a caption on its panel, and the y values
    // place it low in the panel.
    const Vector2 at{(i % 2 == 0 ? -250.0f : 250.0f), (i < 2 ? 100.0f : -400.0f)};
    Text* caption = ui::Label("Caption" + std::to_string(i), comic->transform(), at, {470, 70}, 30);
    caption->SetText(kPanels[static_cast<size_t>(i)].caption);
    caption->SetColor(Color(0.05f, 0.05f, 0.08f, 0));
    // With the delay and a fade of one second, a caption is fully opaque 1.5 seconds after its
    // tween starts.
    Tween::Fade(caption, 1, 1).SetDelay(0.5f);  // with the picture
  }
  // The skip button rests above the top edge and slides 500 down into the corner.
  GameObject* skip = ui::ButtonObject("Skip", story->transform(), {-180, 330}, "Skip >", {280, 110});
  auto* skipRect = skip->GetComponent<RectTransform>();
  // Offsets now count from the top right corner: y 330 is above the edge, and 500 lower is -170,
  // where the button, 110 high, is wholly in view.
  skipRect->SetAnchors({1, 1}, {1, 1});
  skip->GetComponent<Button>()->onClick.Add([script] { script->SkipStory(); }, script);
  script->StoryPage = story->gameObject();
  script->comicPage = comic;
  script->skipButton = skipRect;
  // The page is a later sibling of the loading screen and would cover it, so it starts switched
  // off.
  story->gameObject()->SetActive(false);
}

}  // namespace content::frontend
