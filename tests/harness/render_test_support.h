#pragma once
// Shared by the tests that draw through the windowed backend and read the pixels back.
#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/windowed/frame_renderer.h"
#include "engine/backend/windowed/gl_window.h"
#include "engine/backend/windowed/png_file.h"
#include "engine/core/world/world.h"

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

struct Pixel {
  int r, g, b;
};

// Screen points count from the bottom-left, image rows from the top.
inline Pixel PixelAt(const RgbaImage& image, int x, int yFromBottom) {
  const size_t i = (static_cast<size_t>(image.height - 1 - yFromBottom) * static_cast<size_t>(image.width) +
                    static_cast<size_t>(x)) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

// A hidden window with its renderer; the tests skip where no OpenGL 3.3 window can be had.
class OffscreenRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    window_ = GlWindow::Open(settings, &error);
    if (!window_) GTEST_SKIP() << error;
    PinGlDriver();
    renderer_ = std::make_unique<FrameRenderer>();
    ASSERT_TRUE(renderer_->ok()) << renderer_->error();
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  // Draws the world's frame and reads it back, top row first.
  RgbaImage Render(World& world) {
    renderer_->Render(world);
    return {renderer_->width(), renderer_->height(), renderer_->ReadPixels()};
  }
  // The same, then written to ks_`name`.png and read back, as a screenshot is; the file is kept
  // in the folder that KS_RENDER_OUT names, else removed. A failed write or read fails the test
  // and gives an empty image.
  RgbaImage RenderThroughPng(World& world, const std::string& name) {
    const char* keep = std::getenv("KS_RENDER_OUT");
    const auto path = (keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) / ("ks_" + name + ".png");
    std::string error;
    RgbaImage image;
    if (!WritePng(path, Render(world), &error) || !ReadPng(path, image, &error)) ADD_FAILURE() << error;
    if (!keep) std::filesystem::remove(path);
    return image;
  }
  FrameRenderer& renderer() { return *renderer_; }

 private:
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace engine::testing
