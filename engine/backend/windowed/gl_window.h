#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title;
  int width = 540;   // a portrait phone screen at half size
  int height = 960;
  bool hidden = false;  // for off-screen runs (screenshots, tests, benchmarks)
  bool vsync = true;
};

// An SDL2 window with an OpenGL 3.3 core context, made current on the calling thread. The
// window is resizable; its drawable size is the screen the game sees.
class GlWindow {
 public:
  // None, with the reason in `error`, where there is no display or no OpenGL 3.3.
  static std::unique_ptr<GlWindow> Open(const WindowSettings& settings, std::string* error = nullptr);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Pixels of the framebuffer, and the size in SDL's window coordinates (which mouse events
  // use; the two differ on high-density displays).
  void DrawableSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  // Whether swapping waits for the display's refresh.
  bool vsync() const { return vsync_; }
  void SetVsync(bool on);
  void Swap();
  // What the GL driver calls itself ("llvmpipe ...").
  std::string renderer() const;

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine
