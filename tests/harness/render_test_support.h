#pragma once
// Shared by the tests that draw through the windowed backend and read the pixels back.
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/windowed/frame_renderer.h"
#include "engine/backend/windowed/gl_window.h"
#include "engine/backend/windowed/png_file.h"

namespace engine::testing {

// Mesa unloads its driver with the last window, and LeakSanitizer then takes whatever the
// driver's own globals still held for leaks. Keeping the loaded driver in place keeps them in view.
inline void PinGlDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        for (const char* driver : {"_dri.so", "libgallium", "libEGL_mesa", "libGLX_mesa"}) {
          if (name && std::strstr(name, driver)) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

// A hidden window without vsync and its frame renderer, the driver pinned. Where no OpenGL 3.3
// window can be had, `window` stays empty and `error` says why (the test skips); a renderer whose
// shaders failed leaves ok() false with its error.
struct HiddenRenderer {
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<FrameRenderer> renderer;  // declared after the window: it goes first
  std::string error;

  HiddenRenderer() {
    WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    window = GlWindow::Open(settings, &error);
    if (!window) return;
    PinGlDriver();
    renderer = std::make_unique<FrameRenderer>();
    if (!renderer->ok()) error = renderer->error();
  }
  bool ok() const { return renderer && renderer->ok(); }

  RgbaImage Draw(World& world) {
    renderer->Render(world);
    return {renderer->width(), renderer->height(), renderer->ReadPixels()};
  }
  // Drawn, then written to `name`.png and read back, as a screenshot is; the file is kept in the
  // folder that KS_RENDER_OUT names, else removed.
  RgbaImage DrawThroughPng(World& world, const std::string& name) {
    const char* keep = std::getenv("KS_RENDER_OUT");
    const auto path = (keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) / ("ks_" + name + ".png");
    RgbaImage image;
    std::string failure;
    if (!WritePng(path, Draw(world), &failure) || !ReadPng(path, image, &failure)) error = failure;
    if (!keep) std::filesystem::remove(path);
    return image;
  }
};

struct Pixel {
  int r, g, b;
};

// Screen points count from the bottom-left, image rows from the top.
inline Pixel PixelAt(const RgbaImage& image, int x, int yFromBottom) {
  const size_t i = (static_cast<size_t>(image.height - 1 - yFromBottom) * static_cast<size_t>(image.width) +
                    static_cast<size_t>(x)) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

}  // namespace engine::testing
