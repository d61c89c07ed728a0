/*
 * Leaves the whole content of the loading scene to frontend::BuildLoadingPage.
 */
#include "content/scenes/loading_scene.h"

#include "content/frontend/loading_page.h"

namespace content {

void BuildLoadingScene(engine::Scene&) { frontend::BuildLoadingPage(); }

}  // namespace content
