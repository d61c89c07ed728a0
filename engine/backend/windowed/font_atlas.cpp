/*
 * Turns code points into glyph measurements for text layout and into places in one shared texture
 * for drawing. Both paths go through a cache of entries: the first request for a face, size and
 * code point opens the font, renders the glyph on the CPU and keeps its cropped coverage. Drawing
 * then packs that coverage into the texture in horizontal shelves, uploading it once per filling
 * of the texture. A reset drops the placements but keeps the coverage, so glyphs are uploaded
 * again without being rendered again. It also raises the generation, which marks texture
 * coordinates handed out earlier as stale.
 */
#include "engine/backend/windowed/font_atlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// Side in texels of the white square whose centre whiteUV() returns. Linear filtering there blends
// only texels of the square, so the result stays pure white.
constexpr int kWhiteBlock = 4;
constexpr int kPadding = 1;
// Every face and pixel size is an open font of its own, so text that changes size would otherwise
// pile up handles.
constexpr size_t kMaxOpenFonts = 48;
constexpr size_t kMaxGlyphs = 20000;
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// A missing file becomes an empty path, which Open() takes as a face it has to synthesise.
std::string Existing(const std::string& path) { return std::filesystem::exists(path) ? path : std::string(); }

}  // namespace

FontAtlas::FontAtlas() {
  ttfStarted_ = TTF_Init() == 0;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Starts the texture transparent. Later resets leave old texels where they are, and the border
  // uploaded with each glyph overwrites those around it.
  const std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::string dir = kDejaVuDir;
  // Must be the first registration: it takes number 0, which FontIndex() returns for unknown
  // names.
  RegisterFont("Default", {Existing(dir + "DejaVuSans.ttf"), Existing(dir + "DejaVuSans-Bold.ttf"),
                           Existing(dir + "DejaVuSans-Oblique.ttf"), Existing(dir + "DejaVuSans-BoldOblique.ttf")});
  Reset();
}

FontAtlas::~FontAtlas() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
  glDeleteTextures(1, &texture_);
}

// Registering a known name again replaces its files but keeps its number, so numbers already
// handed out stay valid.
int FontAtlas::RegisterFont(const std::string& name, std::array<std::string, 4> files) {
  auto it = names_.find(name);
  if (it != names_.end()) {
    faces_[static_cast<size_t>(it->second)] = std::move(files);
    return it->second;
  }
  faces_.push_back(std::move(files));
  const int index = static_cast<int>(faces_.size()) - 1;
  names_[name] = index;
  return index;
}

int FontAtlas::FontIndex(const std::string& name) const {
  auto it = names_.find(name);
  return it == names_.end() ? 0 : it->second;
}

// Returns null when SDL_ttf did not start, the font number is out of range, or no file can be
// opened. Failures are not remembered here. A returned pointer may be closed by a later Open() of
// another key, so use it at once and don't store it.
TTF_Font* FontAtlas::Open(const Key& key) {
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  if (!ttfStarted_ || key.font < 0 || key.font >= static_cast<int>(faces_.size())) return nullptr;
  // At the limit all fonts are closed together and reopened on demand. Cached glyphs hold their
  // own pixels and are not affected.
  if (open_.size() >= kMaxOpenFonts) {
    for (auto& [k, font] : open_) TTF_CloseFont(font);
    open_.clear();
  }
  const auto& files = faces_[static_cast<size_t>(key.font)];
  const int faceIndex = static_cast<int>(key.face);
  // The face's numeric value is the index into the files, so FontFace must keep the order regular,
  // bold, italic, bold italic.
  std::string path = files[static_cast<size_t>(faceIndex)];
  int synthetic = TTF_STYLE_NORMAL;
  if (path.empty()) {
    path = files[0];
    if (key.face == FontFace::Bold || key.face == FontFace::BoldItalic) synthetic |= TTF_STYLE_BOLD;
    if (key.face == FontFace::Italic || key.face == FontFace::BoldItalic) synthetic |= TTF_STYLE_ITALIC;
  }
  if (path.empty()) return nullptr;
  // SDL_ttf counts points at 72 DPI, so one point is one pixel. The key keeps the requested size
  // even when the clamp changes it.
  TTF_Font* font = TTF_OpenFont(path.c_str(), std::clamp(key.pixelSize, 1, 512));
  if (!font) return nullptr;
  TTF_SetFontStyle(font, synthetic);
  open_[key] = font;
  return font;
}

FontMetrics FontAtlas::Metrics(int font, FontFace face, int pixelSize) {
  TTF_Font* f = Open({font, face, pixelSize});
  // Without a font, estimates keep layout going: size 50 gives ascent 40, descent -10 and line
  // height 60.
  if (!f) return {static_cast<float>(pixelSize) * 0.8f, static_cast<float>(pixelSize) * -0.2f, static_cast<float>(pixelSize) * 1.2f};
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

// Finds or renders a glyph. The reference outlives later insertions and Reset(), since map nodes
// don't move, but not Trim().
FontAtlas::GlyphEntry& FontAtlas::Entry(const Key& key, char32_t codePoint) {
  auto found = glyphs_.find({key, codePoint});
  if (found != glyphs_.end()) return found->second;
  // Stored before rendering is tried, so a glyph that fails stays as an entry without coverage and
  // is not attempted at each request.
  GlyphEntry& entry = glyphs_[{key, codePoint}];
  TTF_Font* font = Open(key);
  if (!font) return entry;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return entry;
  entry.box.advance = static_cast<float>(advance);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, white);
  if (!surface) return entry;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return entry;
  // Crop to the ink. The surface's top row is the font's ascent above the baseline and its left
  // column is the pen, or the glyph's own left edge when that lies before the pen.
  int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
  const auto alphaAt = [&](int x, int y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad them beyond its width.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    return static_cast<uint8_t>(row[x] >> 24);
  };
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  // A glyph without ink, such as a space, skips this: it keeps its advance and its coverage stays
  // empty.
  if (x1 >= x0 && y1 >= y0) {
    entry.w = x1 - x0 + 1;
    entry.h = y1 - y0 + 1;
    entry.coverage.resize(static_cast<size_t>(entry.w * entry.h));
    for (int y = 0; y < entry.h; ++y) {
      for (int x = 0; x < entry.w; ++x) entry.coverage[static_cast<size_t>(y * entry.w + x)] = alphaAt(x0 + x, y0 + y);
    }
    const int ascent = TTF_FontAscent(font);
    // If minX is -2, surface column 0 lies two pixels before the pen, so ink starting there gets
    // left = -2. With a positive minX the column already counts from the pen.
    entry.box.left = static_cast<float>(x0 + std::min(0, minX));
    // Converts rows counted downwards to a height above the baseline: with ascent 20, ink ending
    // in row 24 gives 20 - 25 = -5, a descender.
    entry.box.bottom = static_cast<float>(ascent - (y1 + 1));
    entry.box.width = static_cast<float>(entry.w);
    entry.box.height = static_cast<float>(entry.h);
  }
  SDL_FreeSurface(argb);
  return entry;
}

GlyphBox FontAtlas::Glyph(int font, FontFace face, int pixelSize, char32_t codePoint) {
  return Entry({font, face, pixelSize}, codePoint).box;
}

float FontAtlas::Kerning(int font, FontFace face, int pixelSize, char32_t left, char32_t right) {
  TTF_Font* f = Open({font, face, pixelSize});
  return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right)) : 0.0f;
}

// Fills the current shelf from left to right and opens a new one below its tallest item when the
// width runs out. At shelfX_ 2000 a width of 60 needs 2061 > 2048, so it moves down. On failure x
// and y are left untouched.
bool FontAtlas::Pack(int w, int h, int& x, int& y) {
  if (w + kPadding > kSize || h + kPadding > kSize) return false;
  if (shelfX_ + w + kPadding > kSize) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > kSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void FontAtlas::Reset() {
  ++generation_;
  for (auto& [key, entry] : glyphs_) entry.placed = false;
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  int x = 0, y = 0;
  // First on the empty shelves, so the white block lands at (0, 0), where whiteUV() expects it.
  Pack(kWhiteBlock, kWhiteBlock, x, y);
  std::vector<uint8_t> white(kWhiteBlock * kWhiteBlock * 4, 255);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, kWhiteBlock, kWhiteBlock, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
}

// Destroys the entries themselves, so no reference from Entry() may be held across it. The reset
// gives back the texture space they occupied.
void FontAtlas::Trim() {
  if (glyphs_.size() <= kMaxGlyphs) return;
  glyphs_.clear();
  Reset();
}

Vector2 FontAtlas::whiteUV() const {
  const float centre = (kWhiteBlock * 0.5f) / static_cast<float>(kSize);
  return {centre, centre};
}

bool FontAtlas::Locate(int font, FontFace face, int pixelSize, char32_t codePoint, Vector2& uvMin, Vector2& uvMax) {
  GlyphEntry& entry = Entry({font, face, pixelSize}, codePoint);
  if (entry.coverage.empty()) return false;
  if (!entry.placed) {
    // Each glyph gets a clear border of its own, so filtering never reaches a neighbour.
    const int w = entry.w + 2, h = entry.h + 2;
    int x = 0, y = 0;
    if (!Pack(w, h, x, y)) {
      Reset();
      // The reset has invalidated coordinates returned earlier, which callers notice through
      // generation(). A second failure means the glyph cannot fit even beside the white block
      // alone.
      if (!Pack(w, h, x, y)) return false;
    }
    // Colour is white in the border too, so filtering at the edges fades only alpha and does not
    // darken the glyph.
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h) * 4, 255);
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        const bool ink = row > 0 && col > 0 && row <= entry.h && col <= entry.w;
        rgba[static_cast<size_t>(row * w + col) * 4 + 3] =
            ink ? entry.coverage[static_cast<size_t>((row - 1) * entry.w + (col - 1))] : 0;
      }
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    entry.x = x + 1;
    entry.y = y + 1;
    entry.placed = true;
  }
  // Texture rows were written top row of the glyph first, at increasing t.
  const float s = 1.0f / static_cast<float>(kSize);
  // The bottom edge has the larger t, so uvMin.y is greater than uvMax.y.
  uvMin = {static_cast<float>(entry.x) * s, static_cast<float>(entry.y + entry.h) * s};
  uvMax = {static_cast<float>(entry.x + entry.w) * s, static_cast<float>(entry.y) * s};
  return true;
}

}  // namespace engine
