#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/windowed/gl.h"
#include "engine/backend/windowed/text_layout.h"
#include "engine/core/math/vector2.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// TrueType fonts rasterised with SDL2_ttf into one texture, glyph by glyph as labels need them.
// Font 0 is "Default", DejaVu Sans from the fonts-dejavu-core package; labels naming a font that
// was not registered use it. Glyph bitmaps are white with coverage in alpha, so the tint colours
// them. When the texture is full it is emptied and starts again (generation() changes), and
// whoever drew with the old contents lays its text out again.
class FontAtlas : public GlyphSource {
 public:
  // Needs a current OpenGL context.
  FontAtlas();
  ~FontAtlas() override;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Whether the default font was found; without it no text is drawn.
  bool available() const { return !faces_.empty() && !faces_[0][0].empty(); }
  // Font files for the regular, bold, italic and bold italic faces; missing ones are made from
  // the regular face by SDL2_ttf's styles. Returns the font's number.
  int RegisterFont(const std::string& name, std::array<std::string, 4> files);
  int FontIndex(const std::string& name) const;

  FontMetrics Metrics(int font, FontFace face, int pixelSize) override;
  GlyphBox Glyph(int font, FontFace face, int pixelSize, char32_t codePoint) override;
  float Kerning(int font, FontFace face, int pixelSize, char32_t left, char32_t right) override;

  // The glyph's place in the texture as texture coordinates (bottom-left, top-right of the ink),
  // rasterising it first if needed. False for glyphs without ink.
  bool Locate(int font, FontFace face, int pixelSize, char32_t codePoint, Vector2& uvMin, Vector2& uvMax);
  // A spot of solid white, for underlines.
  Vector2 whiteUV() const;
  GLuint texture() const { return texture_; }
  uint64_t generation() const { return generation_; }
  // Between frames: forgets every glyph once very many sizes and letters have piled up (a label
  // whose size is animated makes new ones each frame).
  void Trim();

  static constexpr int kSize = 2048;

 private:
  struct Key {
    int font;
    FontFace face;
    int pixelSize;
    bool operator<(const Key& o) const {
      return std::tie(font, face, pixelSize) < std::tie(o.font, o.face, o.pixelSize);
    }
  };
  struct GlyphEntry {
    GlyphBox box;
    bool placed = false;  // in the texture
    int x = 0, y = 0;     // the ink's top-left texel
    std::vector<uint8_t> coverage;  // ink alpha, kept until placed
    int w = 0, h = 0;
  };
  TTF_Font* Open(const Key& key);
  GlyphEntry& Entry(const Key& key, char32_t codePoint);
  bool Pack(int w, int h, int& x, int& y);
  void Reset();

  std::vector<std::array<std::string, 4>> faces_;
  std::map<std::string, int> names_;
  std::map<Key, TTF_Font*> open_;
  std::map<std::pair<Key, char32_t>, GlyphEntry> glyphs_;
  GLuint texture_ = 0;
  uint64_t generation_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool ttfStarted_ = false;
};

}  // namespace engine
