#include "engine/backend/windowed/windowed_runner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/backend/windowed/demo_scene.h"
#include "engine/backend/windowed/frame_renderer.h"
#include "engine/backend/windowed/frame_stats.h"
#include "engine/backend/windowed/gl.h"
#include "engine/backend/windowed/gl_window.h"
#include "engine/backend/windowed/mixer_audio_backend.h"
#include "engine/backend/windowed/png_file.h"
#include "engine/backend/windowed/sdl_clipboard.h"
#include "engine/backend/windowed/sdl_input.h"
#include "engine/core/app/application_info.h"
#include "engine/core/world/input_session.h"
#include "engine/core/prefs/prefs_path.h"
#include "engine/core/world/world.h"
#include "engine/extras/clipboard/clipboard.h"

namespace engine {

namespace {

constexpr int kDefaultScreenshotFrames = 120;
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr double kLongestFrame = 0.1;  // a stall (a dragged window) counts as this much time

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int RunWindowed(const WindowedOptions& options) {
  const bool screenshot = !options.screenshotPath.empty();
  const bool bench = options.benchFrames > 0;
  const bool offscreen = screenshot || bench;

  WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.hidden = offscreen;
  settings.vsync = !offscreen;
  std::string error;
  auto window = GlWindow::Open(settings, &error);
  if (!window) {
    std::fprintf(stderr, "kerbsprint: %s\n", error.c_str());
    return 1;
  }

  WorldConfig config;
  config.randomSeed = static_cast<uint32_t>(options.seed);
  config.application = DetectHostApplicationInfo();
  config.prefsPath = DefaultPrefsPath("kerbsprint");
  int pixelWidth = 0, pixelHeight = 0, windowWidth = 0, windowHeight = 0;
  window->DrawableSize(pixelWidth, pixelHeight);
  window->WindowSize(windowWidth, windowHeight);
  config.screen.width = pixelWidth;
  config.screen.height = pixelHeight;
  World world(std::move(config));

  auto renderer = std::make_unique<FrameRenderer>();
  if (!renderer->ok()) {
    std::fprintf(stderr, "kerbsprint: the renderer did not start: %s\n", renderer->error().c_str());
    return 1;
  }
  // Off-screen runs stay silent: the engine keeps the sound's timing either way.
  if (!offscreen) {
    if (auto sound = MixerAudioBackend::Open(&error)) {
      world.System<AudioEngine>().SetBackend(std::move(sound));
    } else {
      std::fprintf(stderr, "kerbsprint: playing silently (%s)\n", error.c_str());
    }
  }
  world.System<ClipboardSystem>().SetBackend(std::make_shared<SdlClipboard>());
  world.input().mousePresent = true;
  world.input().touchSupported = SDL_GetNumTouchDevices() > 0;

  InputSession input;
  if (!input.Open(world, options.replayPath, options.recordPath, &error)) {
    std::fprintf(stderr, "kerbsprint: cannot replay '%s': %s\n", options.replayPath.c_str(), error.c_str());
    return 1;
  }

  if (options.setup) options.setup(world, options.level);
  if (world.scenes().buildListCount() == 0) {
    if (options.setup) std::fprintf(stderr, "kerbsprint: the game registered no scenes; showing the demo scene\n");
    LoadDemoScene(world);
  }

  SdlInputTranslator translator;
  translator.SetSizes(windowWidth, windowHeight, pixelWidth, pixelHeight);
  const long long frameLimit = bench ? options.benchFrames : screenshot && options.frames == 0 ? kDefaultScreenshotFrames
                                                                                                   : options.frames;
  std::vector<double> frameMs;
  long long ran = 0;
  bool closed = false;
  double last = Seconds();
  while (!closed && (frameLimit == 0 || ran < frameLimit) && !world.quitRequested()) {
    const double start = Seconds();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        closed = true;
      } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window->DrawableSize(pixelWidth, pixelHeight);
            window->WindowSize(windowWidth, windowHeight);
            translator.SetSizes(windowWidth, windowHeight, pixelWidth, pixelHeight);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!offscreen) world.SetFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!offscreen) {
              translator.CancelAll(world.input());
              world.SetFocus(false);
            }
            break;
          default:
            break;
        }
      } else if (!offscreen) {
        translator.Translate(event, world.input());
      }
    }
    if (closed) break;

    world.screen().width = pixelWidth;
    world.screen().height = pixelHeight;
    const float dt = offscreen ? kFixedFrame : static_cast<float>(std::clamp(start - last, 0.0, kLongestFrame));
    last = start;
    world.Frame(dt);
    renderer->Render(world);
    if (!offscreen) {
      renderer->Present(pixelWidth, pixelHeight);
      window->Swap();
    }
    ++ran;
    if (bench) {
      glFinish();  // count the GPU's share of the frame too
      frameMs.push_back((Seconds() - start) * 1000.0);
    }
    if (!offscreen) {
      // Vsync paces the loop where the display has it; otherwise wait out the frame here.
      const int rate = world.application().targetFrameRate > 0 ? world.application().targetFrameRate : 60;
      const double left = 1.0 / rate - (Seconds() - start);
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
  }

  int status = 0;
  if (screenshot) {
    RgbaImage image{renderer->width(), renderer->height(), renderer->ReadPixels()};
    if (!WritePng(options.screenshotPath, image, &error)) {
      std::fprintf(stderr, "kerbsprint: %s\n", error.c_str());
      status = 1;
    } else {
      std::printf("kerbsprint: wrote %s (%dx%d) after %lld frames\n", options.screenshotPath.c_str(), image.width,
                  image.height, ran);
    }
  }
  if (bench) {
    const FrameTimeSummary s = SummarizeFrameTimes(frameMs);
    std::printf("kerbsprint: %d frames at %dx%d on %s: frame time p50 %.2f ms, p95 %.2f ms, max %.2f ms\n", s.count,
                pixelWidth, pixelHeight, window->renderer().c_str(), s.p50, s.p95, s.max);
  }
  if (!offscreen) {
    std::printf("kerbsprint: windowed run of %lld frames (%.2f s of game time) on %s\n", ran, world.time().time,
                window->renderer().c_str());
  }
  world.Quit();
  if (!input.Close(&error)) {
    std::fprintf(stderr, "kerbsprint: cannot write the input recording '%s': %s\n", options.recordPath.c_str(),
                 error.c_str());
    status = 1;
  }
  renderer.reset();
  window.reset();
  return status;
}

}  // namespace engine
