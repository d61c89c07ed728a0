#pragma once
#include <string>

#include "engine/ui/ui.h"

// Builders of the screens and popups that content lays out in code, shared by every scene.
// Positions and sizes are canvas units of the portrait reference screen.
namespace content::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The reference screen that every canvas scales from: a 540x960 portrait phone.
inline constexpr Vector2 kReferenceScreen{540, 960};

// A screen-overlay canvas that scales with the screen from kReferenceScreen, so that the whole
// reference screen fits inside the window, drawn above the canvases of lower sortingOrder.
GameObject* ScreenCanvas(const std::string& name, int sortingOrder);
// Fills its parent.
engine::RectTransform* Stretch(GameObject* go);
// A plain coloured rectangle.
engine::Image* Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color);
// A dark centred label.
engine::Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize);
// A label already showing `text` in `color`.
engine::Text* TextLabel(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize,
                        const std::string& text, Color color);
// A green button with a white caption; its Button is on the returned object.
GameObject* ButtonObject(const std::string& name, Transform* parent, Vector2 position, const std::string& caption,
                         Vector2 size = {260, 90});
// ButtonObject's Button with its caption at `fontSize` (the parent may still be inactive).
engine::Button* CaptionedButton(const std::string& name, Transform* parent, Vector2 position,
                                const std::string& caption, Vector2 size, float fontSize);

}  // namespace content::ui
