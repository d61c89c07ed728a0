/*
 * Gathers mesh draws into instance records, writes them to one GL buffer and issues instanced draw
 * calls over slices of it. Add and AddSingle build records through Make; Upload then sorts the
 * grouped ones, cuts them into runs of equal key and appends the singles behind them. Draw turns a
 * run into attribute pointers into that buffer, so Upload has to come after the last add and
 * before the first draw. A GL context must be current from construction to destruction.
 */
#include "engine/backend/windowed/instance_batch.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/backend/windowed/gl_program.h"
#include "engine/core/math/vector3.h"

namespace engine {

namespace {

constexpr GLuint kModelAttribute = 3;   // four columns
constexpr GLuint kNormalAttribute = 7;  // three columns
constexpr GLuint kTintAttribute = 10;

// A strict ordering over the same four fields that Same compares. The two must stay in step:
// sorting with Before puts equal keys side by side, and Upload starts a new run wherever Same
// fails.
bool Before(const InstanceBatch::Key& a, const InstanceBatch::Key& b) {
  return std::tie(a.vao, a.indexCount, a.texture, a.mirrored) < std::tie(b.vao, b.indexCount, b.texture, b.mirrored);
}

bool Same(const InstanceBatch::Key& a, const InstanceBatch::Key& b) {
  return a.vao == b.vao && a.indexCount == b.indexCount && a.texture == b.texture && a.mirrored == b.mirrored;
}

}  // namespace

InstanceBatch::InstanceBatch() { glGenBuffers(1, &buffer_); }

InstanceBatch::~InstanceBatch() { glDeleteBuffers(1, &buffer_); }

// The GL buffer and capacity_ stay for the next pass, but handles from AddSingle end here, as they
// are indices into singles_.
void InstanceBatch::Clear() {
  grouped_.clear();
  singles_.clear();
  groups_.clear();
  uploaded_.clear();
  drawCalls_ = 0;
}

InstanceBatch::Pending InstanceBatch::Make(const Key& key, const Matrix4x4& model, Color tint) {
  Pending pending{key, {}};
  Instance& out = pending.instance;
  std::memcpy(out.model, model.m, sizeof(out.model));
  // Normals go through the inverse transpose of the upper 3x3, which is its cofactor matrix over
  // its determinant: the columns' cross products. The shader normalises, so only the sign of the
  // determinant is kept.
  const Vector3 a{model(0, 0), model(1, 0), model(2, 0)};
  // For a scale of (-1, 1, 1) the determinant is -1, so the key is mirrored and the negated cross
  // products give (-1, 0, 0), (0, 1, 0) and (0, 0, 1). A determinant of 0 counts as not mirrored.
  const Vector3 b{model(0, 1), model(1, 1), model(2, 1)};
  const Vector3 c{model(0, 2), model(1, 2), model(2, 2)};
  pending.key.mirrored = Vector3::Dot(a, Vector3::Cross(b, c)) < 0;
  const float sign = pending.key.mirrored ? -1.0f : 1.0f;
  const Vector3 columns[3] = {Vector3::Cross(b, c) * sign, Vector3::Cross(c, a) * sign, Vector3::Cross(a, b) * sign};
  for (int i = 0; i < 3; ++i) {
    out.normal[i * 3 + 0] = columns[i].x;
    out.normal[i * 3 + 1] = columns[i].y;
    out.normal[i * 3 + 2] = columns[i].z;
  }
  out.tint[0] = tint.r;
  out.tint[1] = tint.g;
  out.tint[2] = tint.b;
  out.tint[3] = tint.a;
  return pending;
}

void InstanceBatch::Add(const Key& key, const Matrix4x4& model, Color tint, float order) {
  grouped_.push_back(Make(key, model, tint));
  grouped_.back().order = order;
}

size_t InstanceBatch::AddSingle(const Key& key, const Matrix4x4& model, Color tint) {
  singles_.push_back(Make(key, model, tint));
  return singles_.size() - 1;
}

// Sorts indices rather than the records themselves. With key A at orders 5 and 9 and a later key B
// at order 3, the buffer holds A5, A9, B3; the runs are A (first 0, count 2, order 5) and B (first
// 2, count 1, order 3), and singles start at 3.
void InstanceBatch::Upload() {
  order_.resize(grouped_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Stable, so equal orders keep the order they were listed in.
  std::stable_sort(order_.begin(), order_.end(), [&](size_t x, size_t y) {
    const Pending& a = grouped_[x];
    const Pending& b = grouped_[y];
    if (Before(a.key, b.key)) return true;
    if (Before(b.key, a.key)) return false;
    return a.order < b.order;
  });
  uploaded_.clear();
  uploaded_.reserve(grouped_.size() + singles_.size());
  groups_.clear();
  for (size_t i : order_) {
    const Pending& p = grouped_[i];
    // Draws of one key arrive in ascending order, so the first one gives the run its lowest order.
    if (groups_.empty() || !Same(groups_.back().key, p.key)) groups_.push_back({p.key, uploaded_.size(), 0, p.order});
    ++groups_.back().count;
    uploaded_.push_back(p.instance);
  }
  // Only the runs move here. Each keeps its `first`, so the instances stay where they were placed:
  // in the example above B is drawn before A, though it lies behind it.
  std::stable_sort(groups_.begin(), groups_.end(), [](const Run& a, const Run& b) { return a.order < b.order; });
  singlesFirst_ = uploaded_.size();
  for (const Pending& p : singles_) uploaded_.push_back(p.instance);
  if (uploaded_.empty()) return;

  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = uploaded_.size() * sizeof(Instance);
  // A fresh store each pass, so the driver need not wait for the draws still reading the last one.
  capacity_ = std::max(bytes, capacity_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), uploaded_.data());
}

// The vertex array is bound before the pointers are set because it is what records them, and each
// pointer takes the buffer bound to GL_ARRAY_BUFFER at that moment. Meshes may share a vertex
// array, so the instance attributes are set again on every call.
void InstanceBatch::Draw(const Run& run, const Texturing* texturing) {
  if (texturing) {
    const bool textured = run.key.texture != texturing->plain;
    const GlProgram* program = textured ? texturing->textured : texturing->untextured;
    if (program != inUse_) {
      program->Use();
      inUse_ = program;
    }
    if (textured) glBindTexture(GL_TEXTURE_2D, run.key.texture);
  }
  glFrontFace(run.key.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(run.key.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(Instance);
  // The run's start goes into the pointers themselves. An Instance is 29 floats, 116 bytes, so a
  // run with first = 3 has its base at 348 and its tint at 348 + 100 = 448.
  const size_t base = run.first * sizeof(Instance);
  const auto point = [&](GLuint attribute, GLint size, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
    // Divisor 1 steps the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(attribute, 1);
  };
  for (GLuint c = 0; c < 4; ++c) point(kModelAttribute + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
  for (GLuint c = 0; c < 3; ++c) point(kNormalAttribute + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
  point(kTintAttribute, 4, offsetof(Instance, tint));
  glDrawElementsInstanced(GL_TRIANGLES, run.key.indexCount, GL_UNSIGNED_INT, nullptr, run.count);
  ++drawCalls_;
}

void InstanceBatch::DrawGroups(const Texturing* texturing) {
  // Forgetting the program makes the first draw bind its own, whatever was put in use between
  // calls.
  inUse_ = nullptr;
  for (const Run& run : groups_) Draw(run, texturing);
  glBindVertexArray(0);
  glFrontFace(GL_CW);
}

void InstanceBatch::DrawSingle(size_t handle, const Texturing* texturing) {
  if (handle >= singles_.size()) return;
  inUse_ = nullptr;
  // Singles were uploaded in the order they were added, so the handle is also the offset from
  // singlesFirst_.
  Draw({singles_[handle].key, singlesFirst_ + handle, 1}, texturing);
  glBindVertexArray(0);
  glFrontFace(GL_CW);
}

}  // namespace engine
