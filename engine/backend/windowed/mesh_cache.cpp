#include "engine/backend/windowed/mesh_cache.h"

#include <vector>

namespace engine {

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

MeshCache::~MeshCache() {
  for (auto& [key, slot] : slots_) Release(slot);
}

void MeshCache::Release(Slot& slot) {
  if (slot.entry.vao) glDeleteVertexArrays(1, &slot.entry.vao);
  if (slot.buffers[0]) glDeleteBuffers(2, slot.buffers);
  slot.entry = {};
  slot.buffers[0] = slot.buffers[1] = 0;
}

void MeshCache::Upload(const Mesh& mesh, Slot& slot) {
  const std::vector<Vector3>* normals = &mesh.normals();
  Mesh smoothed;
  if (normals->size() != mesh.vertices().size()) {
    smoothed.SetVertices(mesh.vertices());
    smoothed.SetTriangles(mesh.triangles());
    smoothed.RecalculateNormals();
    normals = &smoothed.normals();
  }
  const auto& vertices = mesh.vertices();
  const auto& uv = mesh.uv();
  std::vector<float> data;
  data.reserve(vertices.size() * 8);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 n = i < normals->size() ? (*normals)[i] : Vector3::up();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2::zero();
    data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, t.x, t.y});
  }
  std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());

  glGenVertexArrays(1, &slot.entry.vao);
  glGenBuffers(2, slot.buffers);
  glBindVertexArray(slot.entry.vao);
  glBindBuffer(GL_ARRAY_BUFFER, slot.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  slot.entry.indexCount = static_cast<GLsizei>(indices.size());
}

MeshCache::Entry MeshCache::Get(const MeshPtr& mesh) {
  if (!mesh || mesh->triangles().empty()) return {};
  const Fingerprint now = Of(*mesh);
  auto it = slots_.find(mesh.get());
  if (it != slots_.end()) {
    Slot& slot = it->second;
    if (slot.source.lock() == mesh && slot.fingerprint == now) return slot.entry;
    Release(slot);
    slots_.erase(it);
  }
  Slot slot;
  slot.source = mesh;
  slot.fingerprint = now;
  Upload(*mesh, slot);
  return slots_.emplace(mesh.get(), slot).first->second.entry;
}

void MeshCache::Sweep() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (it->second.source.expired()) {
      Release(it->second);
      it = slots_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
