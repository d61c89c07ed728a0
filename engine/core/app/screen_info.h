#pragma once

namespace engine {

// The display the game draws to. Defaults to a portrait phone.
struct ScreenInfo {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
};

}  // namespace engine
