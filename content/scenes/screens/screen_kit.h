#pragma once
// What the level screens' builders share: the pictures and sounds, the palette and a few shapes.
#include <functional>
#include <string>

#include "content/assets/screen_sounds.h"
#include "content/ui/screen_builders.h"
#include "content/ui/screen_sprites.h"
#include "engine/anim/animator.h"
#include "engine/core/event/action_list.h"

namespace content::screens {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

struct ScreenKit {
  ui::ScreenSprites sprites = ui::MakeScreenSprites();
  ScreenSounds sounds = MakeScreenSounds();
};

namespace palette {
inline const Color kCard{0.98f, 0.96f, 0.91f, 1};
inline const Color kHeader{0.96f, 0.55f, 0.16f, 1};
inline const Color kFailHeader{0.86f, 0.24f, 0.22f, 1};
inline const Color kInk{0.16f, 0.17f, 0.22f, 1};
inline const Color kDim{0.02f, 0.03f, 0.06f, 0.68f};
inline const Color kHudBack{0.08f, 0.1f, 0.16f, 0.62f};
inline const Color kWallet{0.1f, 0.12f, 0.2f, 1};
inline const Color kAdButton{0.45f, 0.32f, 0.9f, 1};
inline const Color kQuietButton{0.36f, 0.47f, 0.62f, 1};
}  // namespace palette

// Keeps the rectangle at a fixed offset from a point of its parent ((0.5, 1) the top centre).
void Pin(GameObject* go, Vector2 anchor);
// A picture in the rectangle at `position`, tinted by `color`.
Image* Picture(const std::string& name, Transform* parent, engine::SpritePtr sprite, Vector2 position, Vector2 size,
               Color color = Color::white());
// A label in a colour.
Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize, Color color);
// A full-screen dimming image that also catches every tap meant for what lies under it.
Image* Dim(Transform* parent, const std::string& name = "Dim");
// A card with a coloured header strip carrying `title`; returns the card, the title in `titleOut`.
Image* Card(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color header,
            Text** titleOut = nullptr);
// A button whose taps run `onClick` (when given) while `target` lives, in a colour.
GameObject* Button(const std::string& name, Transform* parent, Vector2 position, const std::string& caption,
                   Vector2 size, Color color, std::function<void()> onClick, const engine::Object* target);
// A star slot: the unlit star, and the lit one over it (returned) that a screen shows or hides.
Image* StarSlot(const ScreenKit& kit, const std::string& name, Transform* parent, Vector2 position, float size);

// The driver shown on the win and fail popups, drawn from plain shapes, with its animator:
// "AnimIndex" 0 to 2 are three cheers, 3 is sad.
engine::Animator* ScreenDriver(const ScreenKit& kit, Transform* parent, Vector2 position);

}  // namespace content::screens
