#pragma once

namespace content::frontend {

// The main-menu scene's screens over its level-select map: a ViewManager with the main menu
// ("Left"), the skin shop ("Right"), the eight popups and the dim backdrop, on one overlay.
void BuildMainMenuViews();

}  // namespace content::frontend
