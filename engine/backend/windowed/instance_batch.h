#pragma once
#include <cstddef>
#include <vector>

#include "engine/backend/windowed/gl.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"

namespace engine {

// Mesh draws gathered for one pass and drawn with one instanced call per mesh, texture and
// winding, in place of one call per renderer. Each instance carries its model matrix (attributes
// 3 to 6), the 3x3 that carries its normals (7 to 9) and its tint (10), so the meshes' own vertex
// arrays (attributes 0 to 2, see MeshCache) draw any number of them.
//
// A pass: Clear, Add the grouped draws and AddSingle the ones that must keep their own place
// (translucent meshes drawn back to front), Upload, then DrawGroups and DrawSingle as wanted.
class GlProgram;

class InstanceBatch {
 public:
  struct Key {
    GLuint vao = 0;
    GLsizei indexCount = 0;
    GLuint texture = 0;
    bool mirrored = false;  // worked out from the model: a mirroring one turns the winding around
  };

  InstanceBatch();
  ~InstanceBatch();
  InstanceBatch(const InstanceBatch&) = delete;
  InstanceBatch& operator=(const InstanceBatch&) = delete;

  void Clear();
  // Lower `order` draws first, within a group and across groups by their lowest (near to far lets
  // the depth test skip hidden work).
  void Add(const Key& key, const Matrix4x4& model, Color tint, float order = 0);
  // A draw of its own; the returned handle names it to DrawSingle.
  size_t AddSingle(const Key& key, const Matrix4x4& model, Color tint);
  // Orders the grouped draws by key and order and writes every instance to the GPU.
  void Upload();
  // The programs for draws with and without a texture of their own (other than `plain`).
  struct Texturing {
    const GlProgram* untextured = nullptr;
    const GlProgram* textured = nullptr;
    GLuint plain = 0;
  };
  // Binds each group's texture on the active unit and its program (with `texturing`; without,
  // binds none and keeps the program in use), sets the winding and draws it. Leaves no vertex
  // array bound and the winding clockwise.
  void DrawGroups(const Texturing* texturing);
  void DrawSingle(size_t handle, const Texturing* texturing);

  // Draw calls made since Clear (for the benchmarks' counts).
  int drawCalls() const { return drawCalls_; }

 private:
  struct Instance {
    float model[16];
    float normal[9];
    float tint[4];
  };
  struct Pending {
    Key key;
    Instance instance;
    float order = 0;
  };
  struct Run {
    Key key;
    size_t first;  // in the uploaded instances
    GLsizei count;
    float order = 0;  // the lowest of its draws
  };
  static Pending Make(const Key& key, const Matrix4x4& model, Color tint);
  void Draw(const Run& run, const Texturing* texturing);

  std::vector<Pending> grouped_;
  std::vector<Pending> singles_;
  std::vector<size_t> order_;
  std::vector<Instance> uploaded_;
  std::vector<Run> groups_;
  size_t singlesFirst_ = 0;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
  int drawCalls_ = 0;
  const GlProgram* inUse_ = nullptr;  // of the draws since the last DrawGroups or DrawSingle began
};

}  // namespace engine
