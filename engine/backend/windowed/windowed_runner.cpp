#include "engine/backend/windowed/windowed_runner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/backend/run/run_session.h"
#include "engine/backend/windowed/demo_scene.h"
#include "engine/backend/windowed/frame_renderer.h"
#include "engine/backend/windowed/frame_stats.h"
#include "engine/backend/windowed/gl.h"
#include "engine/backend/windowed/gl_window.h"
#include "engine/backend/windowed/mixer_audio_backend.h"
#include "engine/backend/windowed/png_file.h"
#include "engine/backend/windowed/sdl_clipboard.h"
#include "engine/backend/windowed/sdl_input.h"
#include "engine/core/world/world.h"
#include "engine/extras/clipboard/clipboard.h"

namespace engine {

namespace {

constexpr long long kDefaultScreenshotFrames = 120;
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr double kLongestFrame = 0.1;  // a stall (a dragged window) counts as this much time

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// CPU time of the whole process (a software renderer's threads included), which a loaded machine
// sways less than the time a frame takes.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One windowed run, from the open window to the closing report.
class WindowedRun {
 public:
  explicit WindowedRun(const RunOptions& options)
      : options_(options),
        session_(options),
        screenshot_(!options.screenshotPath.empty()),
        bench_(options.benchFrames > 0),
        offscreen_(screenshot_ || bench_) {}

  int Run() {
    if (!OpenWindow()) return 1;
    MakeWorld();
    if (!StartRenderer()) return 1;
    ConnectDevices();
    if (!session_.Start(*world_)) return 1;
    ShowDemoWithoutScenes();
    RunFrames();
    int status = Report();
    if (!session_.Finish(*world_)) status = 1;
    renderer_.reset();
    world_.reset();
    window_.reset();
    return status;
  }

 private:
  bool OpenWindow() {
    WindowSettings settings;
    settings.title = options_.identity.productName;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.hidden = offscreen_;
    settings.vsync = !offscreen_;
    std::string error;
    window_ = GlWindow::Open(settings, &error);
    if (!window_) session_.Complain("%s", error.c_str());
    return window_ != nullptr;
  }

  void ReadSizes() {
    window_->DrawableSize(pixelWidth_, pixelHeight_);
    window_->WindowSize(windowWidth_, windowHeight_);
    translator_.SetSizes(windowWidth_, windowHeight_, pixelWidth_, pixelHeight_);
  }

  void MakeWorld() {
    ReadSizes();
    WorldConfig config = session_.Config(RuntimePlatform::LinuxPlayer);
    config.screen.width = pixelWidth_;
    config.screen.height = pixelHeight_;
    world_ = std::make_unique<World>(std::move(config));
  }

  bool StartRenderer() {
    // A screenshot reads its frame from a target of its own; every other run draws into the window.
    RenderSettings settings;
    settings.intoWindow = !screenshot_;
    renderer_ = std::make_unique<FrameRenderer>(settings);
    if (!renderer_->ok()) session_.Complain("the renderer did not start: %s", renderer_->error().c_str());
    return renderer_->ok();
  }

  // Sound (off-screen runs stay silent: the engine keeps the sound's timing either way), the
  // desktop clipboard, and what the game learns of the pointer devices.
  void ConnectDevices() {
    if (!offscreen_) {
      std::string error;
      if (auto sound = MixerAudioBackend::Open(&error)) {
        world_->System<AudioEngine>().SetBackend(std::move(sound));
      } else {
        session_.Complain("playing silently (%s)", error.c_str());
      }
    }
    world_->System<ClipboardSystem>().SetBackend(std::make_shared<SdlClipboard>());
    world_->input().mousePresent = true;
    world_->input().touchSupported = SDL_GetNumTouchDevices() > 0;
  }

  void ShowDemoWithoutScenes() {
    if (world_->scenes().buildListCount() > 0) return;
    if (options_.setup) session_.Complain("the game registered no scenes; showing the demo scene");
    LoadDemoScene(*world_);
  }

  // 0: until the window is closed.
  long long FrameLimit() const {
    if (bench_) return options_.benchFrames;
    const long long frames = options_.frames.value_or(0);
    return screenshot_ && frames == 0 ? kDefaultScreenshotFrames : frames;
  }

  void RunFrames() {
    const long long limit = FrameLimit();
    double last = Seconds();
    const double cpuStart = ProcessCpuSeconds();
    while ((limit == 0 || ran_ < limit) && !world_->quitRequested()) {
      const double start = Seconds();
      if (!PollEvents()) return;
      world_->screen().width = pixelWidth_;
      world_->screen().height = pixelHeight_;
      world_->Frame(offscreen_ ? kFixedFrame : static_cast<float>(std::clamp(start - last, 0.0, kLongestFrame)));
      last = start;
      renderer_->Render(*world_);
      if (bench_) {
        glFinish();  // count the GPU's share of the frame too
        frameMs_.push_back((Seconds() - start) * 1000.0);
      }
      // A benchmark shows its frames in the hidden window too: a real window pays for the copy
      // and the swap.
      if (!offscreen_ || bench_) {
        renderer_->Present(pixelWidth_, pixelHeight_);
        window_->Swap();
      }
      if (bench_) {
        glFinish();
        presentedMs_.push_back((Seconds() - start) * 1000.0);
      }
      ++ran_;
      if (!offscreen_) WaitOutFrame(start);
    }
    cpuMs_ = (ProcessCpuSeconds() - cpuStart) * 1000.0;
  }

  // The window's events since the last frame; false once it was closed.
  bool PollEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        open = false;
      } else if (event.type == SDL_WINDOWEVENT) {
        WindowEvent(event.window.event);
      } else if (!offscreen_) {
        translator_.Translate(event, world_->input());
      }
    }
    return open;
  }

  void WindowEvent(Uint8 what) {
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
      ReadSizes();
    } else if (what == SDL_WINDOWEVENT_FOCUS_GAINED && !offscreen_) {
      world_->SetFocus(true);
    } else if (what == SDL_WINDOWEVENT_FOCUS_LOST && !offscreen_) {
      translator_.CancelAll(world_->input());
      world_->SetFocus(false);
    }
  }

  // Vsync paces the loop where the display has it; otherwise wait out the frame here.
  void WaitOutFrame(double start) const {
    const int rate = world_->application().targetFrameRate > 0 ? world_->application().targetFrameRate : 60;
    const double left = 1.0 / rate - (Seconds() - start);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }

  int Report() {
    int status = 0;
    if (screenshot_) {
      RgbaImage image{renderer_->width(), renderer_->height(), renderer_->ReadPixels()};
      std::string error;
      if (WritePng(options_.screenshotPath, image, &error)) {
        session_.Say("wrote %s (%dx%d) after %lld frames", options_.screenshotPath.c_str(), image.width, image.height,
                     ran_);
      } else {
        session_.Complain("%s", error.c_str());
        status = 1;
      }
    }
    if (bench_) {
      const FrameTimeSummary s = SummarizeFrameTimes(frameMs_);
      const FrameTimeSummary shown = SummarizeFrameTimes(presentedMs_);
      session_.Say("%d frames at %dx%d on %s: frame time p50 %.2f ms, p95 %.2f ms, max %.2f ms (%d mesh draw calls)",
                   s.count, pixelWidth_, pixelHeight_, window_->renderer().c_str(), s.p50, s.p95, s.max,
                   renderer_->meshDrawCalls());
      session_.Say("presented (swap included): p50 %.2f ms, p95 %.2f ms, max %.2f ms", shown.p50, shown.p95, shown.max);
      session_.Say("CPU time of the process's threads: %.2f ms a frame",
                   ran_ > 0 ? cpuMs_ / static_cast<double>(ran_) : 0.0);
    }
    if (!offscreen_) {
      session_.Say("windowed run of %lld frames (%.2f s of game time) on %s", ran_, world_->time().time,
                   window_->renderer().c_str());
    }
    return status;
  }

  const RunOptions& options_;
  RunSession session_;
  const bool screenshot_;
  const bool bench_;
  const bool offscreen_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<World> world_;
  std::unique_ptr<FrameRenderer> renderer_;
  SdlInputTranslator translator_;
  int pixelWidth_ = 0, pixelHeight_ = 0, windowWidth_ = 0, windowHeight_ = 0;
  long long ran_ = 0;
  double cpuMs_ = 0;                 // of the frames run
  std::vector<double> frameMs_;      // the frame drawn
  std::vector<double> presentedMs_;  // the same frames, shown in the window
};

}  // namespace

int RunWindowed(const RunOptions& options) { return WindowedRun(options).Run(); }

}  // namespace engine
