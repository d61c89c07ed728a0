/*
 * Draws a World's frame by running the 3D pass and the UI pass over one set of shaders, caches and
 * targets, which Parts owns. Render() sizes the shadow map and target, gathers the scene, prepares
 * the UI, then lets the world pass call back for each camera's canvases before the overlay goes on
 * top. Shader errors are collected once at construction, and any error reduces Render() to a black
 * clear. Creation, drawing and destruction all issue GL calls, so the context must be current
 * throughout.
 */
#include "engine/backend/windowed/frame_renderer.h"

#include <algorithm>

#include "engine/backend/windowed/font_atlas.h"
#include "engine/backend/windowed/gl_program.h"
#include "engine/backend/windowed/mesh_cache.h"
#include "engine/backend/windowed/render_target.h"
#include "engine/backend/windowed/scene_collector.h"
#include "engine/backend/windowed/shader_sources.h"
#include "engine/backend/windowed/shadow_map.h"
#include "engine/backend/windowed/texture_cache.h"
#include "engine/backend/windowed/ui_pass.h"
#include "engine/backend/windowed/vertex_batch.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {
constexpr int kSweepEvery = 120;  // frames between freeing the GPU copies of dead assets
}

struct FrameRenderer::Parts {
  explicit Parts(const RenderSettings& settings)
      : unlit(kUnlitVertexShader, kUnlitFragmentShader),
        depth(kDepthVertexShader, kDepthFragmentShader),
        shadows(settings.largestShadowMap),
        target(settings.intoWindow) {
    // Holds plain pointers to programs that Parts owns; the loop fills in the six lit variants,
    // three shadow modes each with and without a texture.
    WorldPass::Programs programs{{}, &unlit, &depth, 0};
    for (int mode = 0; mode < 3; ++mode) {
      for (int textured = 0; textured < 2; ++textured) {
        auto& program = lit[mode][textured];
        program = std::make_unique<GlProgram>(LitSource(kLitVertexShader, textured, mode),
                                              LitSource(kLitFragmentShader, textured, mode));
        programs.lit[mode][textured] = program.get();
      }
    }
    glGenSamplers(1, &spriteSampler);
    // Not every texture it meets has mipmaps (the font atlas has none).
    glSamplerParameteri(spriteSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(spriteSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(spriteSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(spriteSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    programs.spriteSampler = spriteSampler;
    world = std::make_unique<WorldPass>(textures, meshes, batch, shadows, programs);
    ui = std::make_unique<UiPass>(textures, fonts, batch);
  }
  ~Parts() { glDeleteSamplers(1, &spriteSampler); }

  std::unique_ptr<GlProgram> lit[3][2];  // by shadow mode, then textured
  GlProgram unlit;
  GlProgram depth;
  TextureCache textures;
  MeshCache meshes;
  VertexBatch batch;
  FontAtlas fonts;
  ShadowMap shadows;
  RenderTarget target;
  GLuint spriteSampler = 0;
  SceneContents scene;
  // The passes are declared after the caches and programs they are built from, so they are
  // destroyed before them.
  std::unique_ptr<WorldPass> world;
  std::unique_ptr<UiPass> ui;
};

FrameRenderer::FrameRenderer(RenderSettings settings) : settings_(settings) {
  parts_ = std::make_unique<Parts>(settings_);
  std::vector<const GlProgram*> programs{&parts_->unlit, &parts_->depth};
  for (const auto& mode : parts_->lit) {
    for (const auto& program : mode) programs.push_back(program.get());
  }
  // Checks all eight programs and joins their messages, so one run reports every broken shader.
  for (const GlProgram* p : programs) {
    if (!p->valid()) error_ += p->error();
  }
}

// Defined here because unique_ptr needs the complete Parts type to delete it.
FrameRenderer::~FrameRenderer() = default;

int FrameRenderer::width() const { return parts_->target.width(); }
int FrameRenderer::height() const { return parts_->target.height(); }
int FrameRenderer::meshDrawCalls() const { return parts_->world->drawCalls(); }

void FrameRenderer::Render(World& world) {
  if (World::current() != &world) world.MakeCurrent();
  // A screen of zero size still gets a target of at least one pixel each way.
  const int w = std::max(1, world.screen().width);
  const int h = std::max(1, world.screen().height);
  Parts& p = *parts_;
  // Before the target is bound: resizing binds the shadow map's own framebuffer.
  p.shadows.Resize(ShadowMap::SizeFor(w, h, settings_.largestShadowMap));
  p.target.Bind(w, h);
  const auto clear = [] {
    // glClear obeys the scissor box and the depth mask, so leftovers of either would leave part of
    // the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  if (!ok()) {
    clear();
    return;
  }

  CollectScene(world, p.scene);
  p.ui->BeginFrame(world, w, h);
  // Remembers the framebuffer that Bind() selected, so drawUi can return to it whatever was bound
  // in between.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // The UI: screen pixels, no depth, blended in drawing order.
  auto drawUi = [&](const Camera* camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so an opaque target stays opaque: half-transparent over 1
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    p.unlit.Use();
    // One unit is one pixel with the origin at the bottom left; the wide depth range keeps canvas
    // z offsets from being clipped.
    const Matrix4x4 screen =
        Matrix4x4::Ortho(0, static_cast<float>(w), 0, static_cast<float>(h), -100000.0f, 100000.0f);
    glUniformMatrix4fv(p.unlit.Uniform("uViewProj"), 1, GL_FALSE, screen.m);
    glUniform1i(p.unlit.Uniform("uTexture"), 0);
    // A bound sampler overrides the filtering and wrapping of any texture on unit 0. It is unbound
    // after drawing so that later passes get the textures' own settings.
    glBindSampler(0, p.spriteSampler);
    p.ui->Draw(world, w, h, camera);
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
  };
  // Canvases drawn by a camera go right after its 3D view, under the cameras of higher depth.
  // A full-screen view's opaque backdrop hides the cameras' views under it.
  p.world->Draw(
      p.scene, static_cast<float>(world.time().time), w, h, settings_.look, clear,
      [&](const Camera& camera) { drawUi(&camera); }, [&](const Camera* camera) { return p.ui->Covers(camera); });
  // Starts the drawing of the views so far (a software rasteriser's threads draw them meanwhile)
  // while the overlay is gathered.
  glFlush();
  // A null camera asks for the overlay canvases.
  drawUi(nullptr);
  p.ui->EndFrame();

  // Incremented before the test, so the first sweep comes at frame 120 and not at the first frame.
  if (++frames_ % kSweepEvery == 0) {
    p.textures.Sweep();
    p.meshes.Sweep();
  }
}

void FrameRenderer::Present(int windowWidth, int windowHeight) {
  parts_->target.BlitToWindow(windowWidth, windowHeight);
}

std::vector<uint8_t> FrameRenderer::ReadPixels() const { return parts_->target.ReadPixels(); }

}  // namespace engine
