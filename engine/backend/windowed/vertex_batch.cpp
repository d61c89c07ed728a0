/*
 * Gathers triangles on the CPU and sends them to OpenGL in one upload, followed by one draw call
 * per run of equal texture and clip. The Add methods go through Begin, which extends or opens a
 * run before the vertices are appended, so runs stay contiguous and in drawing order. Draw leaves
 * the scissor state as it found it and empties the batch, while the clip set earlier stays in
 * force for the next geometry.
 */
#include "engine/backend/windowed/vertex_batch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds to nearest, so 0.5 becomes 127.5 and then 128; values outside 0..1 are clamped first, as
// the cast would wrap them.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

BatchVertex BatchVertex::Make(Vector3 p, Vector2 uv, Color c) {
  return {p.x, p.y, p.z, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

VertexBatch::VertexBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(BatchVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, r)));
  glBindVertexArray(0);
}

VertexBatch::~VertexBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void VertexBatch::Clear() {
  vertices_.clear();
  runs_.clear();
}

// Must run before the vertices are appended, because a new run starts at the current vertex count.
// Two quads with texture 7 and a triangle with texture 9 give runs (first 0, count 12) and (first
// 12, count 3).
void VertexBatch::Begin(GLuint texture, GLsizei added) {
  if (runs_.empty() || runs_.back().texture != texture || !SameClip(runs_.back().clip, clip_)) {
    runs_.push_back({texture, clip_, static_cast<GLsizei>(vertices_.size()), 0});
  }
  runs_.back().count += added;
}

void VertexBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d,
                          GLuint texture) {
  Begin(texture, 6);
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void VertexBatch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, GLuint texture) {
  Begin(texture, 3);
  vertices_.insert(vertices_.end(), {a, b, c});
}

void VertexBatch::Draw() {
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const size_t bytes = vertices_.size() * sizeof(BatchVertex);
  if (bytes > capacity_) {
    // Growth at least doubles: with 24-byte vertices, 600 need 14400 bytes, and a later 625 (15000
    // bytes) allocate 28800.
    capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glActiveTexture(GL_TEXTURE0);
  const GLboolean scissorWas = glIsEnabled(GL_SCISSOR_TEST);
  GLint scissorBox[4];
  glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
  for (const Run& run : runs_) {
    if (run.clip) {
      glEnable(GL_SCISSOR_TEST);
      // A negative size is a GL error, so it becomes an empty box, which draws nothing.
      glScissor(run.clip->x, run.clip->y, std::max(0, run.clip->width), std::max(0, run.clip->height));
    } else if (scissorWas) {
      // A run without a clip still obeys the caller's scissor box, such as a camera's rectangle.
      glEnable(GL_SCISSOR_TEST);
      glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  if (scissorWas) {
    glEnable(GL_SCISSOR_TEST);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
  glBindVertexArray(0);
  Clear();
}

}  // namespace engine
