#pragma once

namespace engine {
class Button;
class TemplateStore;
class Transform;
}  // namespace engine
namespace game {
class UISkinShopMenu;
}

namespace content::frontend {

// The skin shop's page, built into `shop` while its object is still inactive (the shop builds
// its grids when it wakes): the Hat / Body / Vehicle tabs over three pages, each with a grid
// and a random-buy button per rarity; the ad button, the cash and the back button; the free-hat
// panel and its popup; and the preview window, a transparent hole in which a camera of its own
// (higher depth than the menu camera, its own layer, its viewport kept on the window) shows the
// driver's and the vehicle's turntables. The free-hat hint bounces on `menuTransform` over the
// menu's `skinStoreButton`, which opens the free-hat panel while the hint shows. The catalogue
// is checked first (CheckSkinCatalogue throws).
// The grid cell's template, "SkinStoreButton".
void RegisterSkinShopTemplates(engine::TemplateStore& templates);

void BuildSkinShopPage(game::UISkinShopMenu* shop, engine::Transform* menuTransform, engine::Button* skinStoreButton);

}  // namespace content::frontend
