/*
 * Small builders that the level screens are put together from. Each makes its object through the
 * `ui` helpers, adjusts colour, sprite or touch behaviour, and returns the piece the caller goes
 * on to wire; Card and StarSlot combine several of them.
 */
#include "content/scenes/screens/screen_kit.h"

#include "engine/ui/ui.h"

namespace content::screens {

using namespace engine;

// The offset is read before the anchors move and written back after, so the same numbers now count
// from the new point: {-80, 70} pinned to {1, 0} is 80 left of and 70 above the bottom right
// corner.
void Pin(GameObject* go, Vector2 anchor) {
  auto* rect = go->GetComponent<RectTransform>();
  const Vector2 at = rect->anchoredPosition();
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(at);
}

Image* Picture(const std::string& name, Transform* parent, SpritePtr sprite, Vector2 position, Vector2 size,
               Color color) {
  Image* image = ui::Panel(name, parent, position, size, color);
  image->SetSprite(std::move(sprite));
  return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize, Color color) {
  Text* text = ui::Label(name, parent, position, size, fontSize);
  text->SetColor(color);
  text->raycastTarget = false;  // words never catch a tap meant for what lies under them
  return text;
}

Image* Dim(Transform* parent, const std::string& name) {
  Image* dim = ui::Panel(name, parent, {0, 0}, {0, 0}, palette::kDim);
  ui::Stretch(dim->gameObject());
  return dim;
}

Image* Card(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color header,
            Text** titleOut) {
  Image* card = ui::Panel(name, parent, position, size, palette::kCard);
  constexpr float kHeader = 76;
  // Lines the strip's top up with the card's: for a card 560 high the centre is at 280 - 38 = 242.
  Image* strip = ui::Panel("Header", card->transform(), {0, size.y / 2 - kHeader / 2}, {size.x, kHeader}, header);
  Text* title = Label("Title", strip->transform(), {0, 0}, {size.x - 20, kHeader}, 36, Color::white());
  if (titleOut) *titleOut = title;
  return card;
}

GameObject* Button(const std::string& name, Transform* parent, Vector2 position, const std::string& caption,
                   Vector2 size, Color color, std::function<void()> onClick, const Object* target) {
  GameObject* go = ui::ButtonObject(name, parent, position, caption, size);
  go->GetComponent<Image>()->SetColor(color);
  if (Text* text = go->GetComponentInChildren<Text>()) {
    text->raycastTarget = false;
    // The caption scales with the button up to a limit: a height of 62 gives 27.9, while 80 would
    // give 36 and is held at 34.
    text->fontSize = std::min(34.0f, size.y * 0.45f);
  }
  // An empty function adds no listener, which lets the HUD make its pause button first and have it
  // bound later.
  if (onClick) go->GetComponent<engine::Button>()->onClick.Add(std::move(onClick), target);
  return go;
}

Image* StarSlot(const ScreenKit& kit, const std::string& name, Transform* parent, Vector2 position, float size) {
  Image* unlit = Picture(name, parent, kit.sprites.starUnlit, position, {size, size});
  // As a child of equal size, the lit star covers the unlit one and moves with it.
  return Picture("Lit", unlit->transform(), kit.sprites.starLit, {0, 0}, {size, size});
}

}  // namespace content::screens
