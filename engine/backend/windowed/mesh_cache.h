#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/windowed/gl.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

// GPU copies of meshes: one vertex array each (position at attribute 0, normal at 1, uv at 2)
// with an index buffer. A mesh edited in place is uploaded again: setting its vertices, normals,
// uv or triangles gives them new storage and new bounds, which the cache notices. A mesh without
// normals gets smooth ones. Small meshes with the same vertices and triangles (every primitive
// cube of a scene is a mesh of its own) share one copy, so their renderers draw as instances of
// one vertex array.
class MeshCache {
 public:
  struct Entry {
    GLuint vao = 0;
    GLsizei indexCount = 0;
    uint64_t serial = 0;  // names this copy for good: a vertex array's id may be used again
  };

  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // indexCount 0 for none or an empty mesh.
  Entry Get(const MeshPtr& mesh);
  void Sweep();

 private:
  struct Fingerprint {
    const void* vertices = nullptr;
    const void* normals = nullptr;
    const void* uv = nullptr;
    const void* triangles = nullptr;
    size_t vertexCount = 0;
    size_t normalCount = 0;
    size_t uvCount = 0;
    size_t indexCount = 0;
    Bounds bounds;
    bool operator==(const Fingerprint& o) const;
  };
  // One vertex array and its buffers; kept while a slot uses it.
  struct Copy {
    Entry entry;
    GLuint buffers[2] = {0, 0};
    std::vector<float> vertices;  // what a shared copy holds, to tell equal meshes apart
    std::vector<uint32_t> indices;
    ~Copy();
  };
  struct Slot {
    std::weak_ptr<Mesh> source;
    Fingerprint fingerprint;
    std::shared_ptr<Copy> copy;
  };
  static Fingerprint Of(const Mesh& mesh);
  std::shared_ptr<Copy> CopyOf(const Mesh& mesh);

  std::unordered_map<const Mesh*, Slot> slots_;
  std::unordered_multimap<uint64_t, std::weak_ptr<Copy>> shared_;  // by a hash of the contents
  uint64_t copies_ = 0;
};

}  // namespace engine
