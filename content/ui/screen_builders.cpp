/*
 * Assembles canvases, panels, labels and buttons from engine UI components. The simpler builders
 * feed the others: a button is a Panel with a Label on it, and TextLabel and CaptionedButton build
 * the plain version and then override its text settings. The returned pointers let the caller go
 * on adjusting what was made.
 */
#include "content/ui/screen_builders.h"

#include "content/ui/screen_sprites.h"

namespace content::ui {

using namespace engine;

GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* canvasGO = CreateUIObject(name);
  canvasGO->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = canvasGO->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // A 1080 x 1200 window is 2 times the reference width but 1.25 times its height; the smaller
  // scale applies, so the canvas measures 864 x 960 units.
  scaler->referenceResolution = kReferenceScreen;
  // The whole reference screen stays inside any window: wider or taller ones add margin.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  return canvasGO;
}

// Anchors at the parent's opposite corners with no size difference make the rectangle follow the
// parent's size. The object must already have a RectTransform, and its anchored position is left
// as it was.
RectTransform* Stretch(GameObject* go) {
  auto* rect = go->GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

Image* Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
  auto* image = CreateUIObject<Image>(name, parent);
  image->SetSprite(WhiteSprite());  // an image without a sprite draws nothing
  image->SetColor(color);
  auto* rect = image->GetComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return image;
}

// The label starts without text; the caller sets it, as TextLabel and ButtonObject do.
Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize) {
  auto* text = CreateUIObject<Text>(name, parent);
  auto* rect = text->GetComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetColor(Color(0.1f, 0.1f, 0.12f, 1));
  return text;
}

GameObject* ButtonObject(const std::string& name, Transform* parent, Vector2 position, const std::string& caption,
                         Vector2 size) {
  Image* image = Panel(name, parent, position, size, Color(0.2f, 0.65f, 0.3f, 1));
  image->gameObject()->AddComponent<Button>();
  // The caption is a child with the button's own size and no offset, so its centred text sits in
  // the middle of the button.
  Text* text = Label("Caption", image->transform(), {0, 0}, size, 36);
  text->SetText(caption);
  text->SetColor(Color::white());
  return image->gameObject();
}

Text* TextLabel(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize,
                const std::string& text, Color color) {
  Text* label = Label(name, parent, position, size, fontSize);
  label->SetText(text);
  label->SetColor(color);
  return label;
}

Button* CaptionedButton(const std::string& name, Transform* parent, Vector2 position, const std::string& caption,
                        Vector2 size, float fontSize) {
  GameObject* go = ButtonObject(name, parent, position, caption, size);
  // Passing true includes inactive objects in the search. Without it the caption would not be
  // found under an inactive parent, and the write would go through a null pointer.
  go->GetComponentInChildren<Text>(true)->fontSize = fontSize;
  return go->GetComponent<Button>();
}

}  // namespace content::ui
