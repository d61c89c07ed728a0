#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/windowed/gl.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

class GlProgram;

// A vertex of unlit, tinted, textured geometry. (u, v) are the texture's own coordinates as
// OpenGL reads them (see TextureCache for how they relate to image rows).
struct BatchVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;

  static BatchVertex Make(Vector3 p, Vector2 uv, Color c);
};

// A scissor box in pixels of the render target, origin bottom-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Triangles gathered in drawing order and drawn at once, split into runs wherever the texture
// or the clip box changes. Sprites, lines, trails, particles and the whole UI go through it.
class VertexBatch {
 public:
  VertexBatch();
  ~VertexBatch();
  VertexBatch(const VertexBatch&) = delete;
  VertexBatch& operator=(const VertexBatch&) = delete;

  void Clear();
  bool empty() const { return vertices_.empty(); }
  // Later geometry is clipped to the box; none draws everywhere.
  void SetClip(std::optional<PixelRect> clip) { clip_ = clip; }
  // Corners in order around the quad.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d, GLuint texture);
  void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, GLuint texture);
  // Draws everything with `program` (already in use, its sampler on unit 0) and clears.
  void Draw();

 private:
  struct Run {
    GLuint texture;
    std::optional<PixelRect> clip;
    GLsizei first;
    GLsizei count;
  };
  void Begin(GLuint texture, GLsizei added);

  std::vector<BatchVertex> vertices_;
  std::vector<Run> runs_;
  std::optional<PixelRect> clip_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
