/*
 * Turns meshes into vertex arrays with interleaved buffers and hands out their ids, uploading only
 * when a mesh is new or has changed. Get compares a cheap fingerprint with the one in the mesh's
 * slot, and on a mismatch CopyOf builds the data and either finds an equal live copy or uploads a
 * new one. Slots own the copies, while shared_ only watches them, so a copy's GL objects go with
 * the last slot that uses it. GL calls also happen in Copy's destructor, so a context must be
 * current whenever slots are dropped.
 */
#include "engine/backend/windowed/mesh_cache.h"

#include <iterator>
#include <vector>

namespace engine {

// Compares storage addresses, sizes and bounds, not contents, so a check costs the same for any
// mesh size. The pointers are never read through and may outlive their storage.
bool MeshCache::Fingerprint::operator==(const Fingerprint& o) const {
  return vertices == o.vertices && normals == o.normals && uv == o.uv && triangles == o.triangles &&
         vertexCount == o.vertexCount && normalCount == o.normalCount && uvCount == o.uvCount &&
         indexCount == o.indexCount && bounds == o.bounds;
}

MeshCache::Fingerprint MeshCache::Of(const Mesh& mesh) {
  Fingerprint f;
  f.vertices = mesh.vertices().data();
  f.normals = mesh.normals().data();
  f.uv = mesh.uv().data();
  f.triangles = mesh.triangles().data();
  f.vertexCount = mesh.vertices().size();
  f.normalCount = mesh.normals().size();
  f.uvCount = mesh.uv().size();
  f.indexCount = mesh.triangles().size();
  f.bounds = mesh.bounds();
  return f;
}

namespace {

constexpr size_t kSharedVertexLimit = 4096;  // larger meshes are seldom repeated; they keep a copy each

uint64_t Hash(const std::vector<float>& vertices, const std::vector<uint32_t>& indices) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the bytes
  const auto mix = [&](const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  mix(vertices.data(), vertices.size() * sizeof(float));
  mix(indices.data(), indices.size() * sizeof(uint32_t));
  return h;
}

}  // namespace

// A copy given up in favour of an equal shared one never got GL objects; its ids are still 0 and
// nothing is deleted.
MeshCache::Copy::~Copy() {
  if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
  if (buffers[0]) glDeleteBuffers(2, buffers);
}

MeshCache::~MeshCache() = default;

std::shared_ptr<MeshCache::Copy> MeshCache::CopyOf(const Mesh& mesh) {
  const std::vector<Vector3>* normals = &mesh.normals();
  // Declared out here because `normals` may point into it until the vertices have been written.
  Mesh smoothed;
  if (normals->size() != mesh.vertices().size()) {
    smoothed.SetVertices(mesh.vertices());
    smoothed.SetTriangles(mesh.triangles());
    smoothed.RecalculateNormals();
    normals = &smoothed.normals();
  }
  const auto& vertices = mesh.vertices();
  const auto& uv = mesh.uv();
  auto copy = std::make_shared<Copy>();
  std::vector<float>& data = copy->vertices;
  // Eight floats a vertex: position, normal, uv. A mesh of 4 vertices gives 32 floats with a
  // stride of 32 bytes, normals at byte 12 and uvs at byte 24.
  data.reserve(vertices.size() * 8);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 n = i < normals->size() ? (*normals)[i] : Vector3::up();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2::zero();
    data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, t.x, t.y});
  }
  copy->indices.assign(mesh.triangles().begin(), mesh.triangles().end());

  const bool shareable = vertices.size() <= kSharedVertexLimit;
  uint64_t hash = 0;
  if (shareable) {
    hash = Hash(copy->vertices, copy->indices);
    const auto [first, last] = shared_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      std::shared_ptr<Copy> other = it->second.lock();
      // Equal hashes only nominate a candidate; the full comparison decides, so a collision cannot
      // show the wrong mesh. This is why shared copies keep their vertices and indices.
      if (other && other->vertices == copy->vertices && other->indices == copy->indices) return other;
    }
  }

  glGenVertexArrays(1, &copy->entry.vao);
  glGenBuffers(2, copy->buffers);
  glBindVertexArray(copy->entry.vao);
  glBindBuffer(GL_ARRAY_BUFFER, copy->buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The index buffer binding is recorded in the bound vertex array, which is how a later draw
  // finds its indices with only the array bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy->buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(copy->indices.size() * sizeof(uint32_t)),
               copy->indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  copy->entry.indexCount = static_cast<GLsizei>(copy->indices.size());
  // Counts from 1, leaving serial 0 to the empty Entry.
  copy->entry.serial = ++copies_;
  if (shareable) {
    shared_.emplace(hash, copy);
  } else {
    // Cleared only after the uploads, since `data` refers to this very vector.
    copy->vertices = {};
    copy->indices = {};
  }
  return copy;
}

MeshCache::Entry MeshCache::Get(const MeshPtr& mesh) {
  if (!mesh || mesh->triangles().empty()) return {};
  const Fingerprint now = Of(*mesh);
  auto it = slots_.find(mesh.get());
  if (it != slots_.end()) {
    Slot& slot = it->second;
    // A new mesh can take the address of a dead one, so the slot must also prove that its source
    // is this same object.
    if (slot.source.lock() == mesh && slot.fingerprint == now) return slot.copy->entry;
    slots_.erase(it);
  }
  Slot slot;
  slot.source = mesh;
  slot.fingerprint = now;
  slot.copy = CopyOf(*mesh);
  return slots_.emplace(mesh.get(), std::move(slot)).first->second.copy->entry;
}

// Slots go first: dropping them is what lets copies expire, and the second loop then removes the
// entries left pointing at nothing.
void MeshCache::Sweep() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    it = it->second.source.expired() ? slots_.erase(it) : std::next(it);
  }
  for (auto it = shared_.begin(); it != shared_.end();) {
    it = it->second.expired() ? shared_.erase(it) : std::next(it);
  }
}

}  // namespace engine
