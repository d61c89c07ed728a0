#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/windowed/gl.h"

namespace engine {

// Where a frame is drawn: an off-screen framebuffer (8-bit RGBA colour, 24-bit depth), so a
// hidden window renders as well as a shown one and a screenshot reads exactly the frame; or the
// window's own back buffer, which a swap shows without a copy.
class RenderTarget {
 public:
  explicit RenderTarget(bool window = false) : window_(window) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes it width x height (keeping it when it already is) and binds it for drawing.
  void Bind(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Copies it onto the window's framebuffer, scaled to that size (nothing to do for the window's own).
  void BlitToWindow(int windowWidth, int windowHeight) const;
  // RGBA bytes, top row first.
  std::vector<uint8_t> ReadPixels() const;

 private:
  void Release();
  const bool window_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
