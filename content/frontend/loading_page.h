#pragma once

namespace content::frontend {

// The loading scene's objects: the loading screen with its bar, the story page (a generated comic
// of four captioned panels) and its skip button, and the LoadingScript over them.
void BuildLoadingPage();

}  // namespace content::frontend
