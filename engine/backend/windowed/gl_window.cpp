/*
 * Opens an SDL window with its OpenGL context and wraps sizing, swapping and vsync around the
 * pair. Open() makes the context current before it returns, which the vsync setting and any GL
 * call depend on.
 */
#include "engine/backend/windowed/gl_window.h"

#include <SDL2/SDL.h>

#include "engine/backend/windowed/gl.h"

namespace engine {

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings, std::string* error) {
  // Adds SDL's last error to the reason; the null it returns converts to an empty unique_ptr.
  const auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display");
  // Attributes must be set before the window is created, since SDL chooses the pixel format then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  std::unique_ptr<GlWindow> self(new GlWindow());
  self->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags);
  if (!self->window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot open a window");
  }
  self->context_ = SDL_GL_CreateContext(self->window_);
  if (!self->context_) {
    // Copied before the cleanup, whose SDL calls could replace the last error.
    std::string why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(self->window_);
    self->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = why;
    return nullptr;
  }
  SDL_GL_MakeCurrent(self->window_, self->context_);
  self->SetVsync(settings.vsync);
  return self;
}

GlWindow::~GlWindow() {
  // The context goes before the window it was created for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

// vsync_ records what the driver accepted, not what was asked: it stays false if both intervals
// are refused.
void GlWindow::SetVsync(bool on) {
  // Adaptive sync first, then plain vsync; a driver may offer neither.
  vsync_ = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!on) SDL_GL_SetSwapInterval(0);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::string GlWindow::renderer() const {
  // glGetString returns null without a current context, which becomes an empty name.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace engine
