#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/windowed/world_pass.h"

namespace engine {

class World;

struct RenderSettings {
  WorldLook look;
  int largestShadowMap = 2048;  // the shadow map follows the view's size up to this (see ShadowMap::SizeFor)
  // Draws straight into the window's back buffer, the size of the World's screen, so presenting
  // is the swap alone; off, frames go to an off-screen target that Present copies to the window.
  bool intoWindow = false;
};

// Draws a World's frame with OpenGL 3.3 core: the 3D view through its cameras (see WorldPass),
// each followed by the canvases it renders, then the overlay canvases on top (see UiPass), into
// an off-screen target the size of the World's screen or the window itself (see RenderSettings).
// Needs a current OpenGL context for its whole life.
class FrameRenderer {
 public:
  explicit FrameRenderer(RenderSettings settings = {});
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // False when a shader failed to build (error() says why); Render then draws nothing.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Call after the World's frame, so visibility and the UI layout are those of that frame.
  void Render(World& world);
  // Shows the last frame in the window (its drawable size).
  void Present(int windowWidth, int windowHeight);
  // The last frame as RGBA bytes, top row first, width() x height().
  std::vector<uint8_t> ReadPixels() const;
  int width() const;
  int height() const;
  // Mesh draw calls of the last frame (the shadow pass's included).
  int meshDrawCalls() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  RenderSettings settings_;
  std::string error_;
  int frames_ = 0;
};

}  // namespace engine
