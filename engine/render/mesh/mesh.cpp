/*
 * Keeps a mesh's vertices, per-vertex lists, triangles and bounds consistent with each other. The
 * vertices decide what fits, so they are set first: normals, uv and triangles are then checked
 * against their count, and a refused list leaves the old one in place. Setting vertices refreshes
 * the bounds but computes no normals; RecalculateNormals does that once the triangles are in.
 */
#include "engine/render/mesh/mesh.h"

#include "engine/core/log/debug.h"

namespace engine {

bool Mesh::SameLength(size_t n, const char* what) const {
  if (n == vertices_.size()) return true;
  Debug::LogError(std::string("Mesh '") + name_ + "': " + what + " count " + std::to_string(n) +
                  " does not match the vertex count " + std::to_string(vertices_.size()));
  return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  // Per-vertex data and triangles that no longer fit are dropped rather than left dangling.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uv_.size() != vertices_.size()) uv_.clear();
  // Only the upper end needs a test, as SetTriangles never stores a negative index. With 4
  // vertices left, an index of 4 drops the whole list.
  for (int index : triangles_) {
    if (index >= static_cast<int>(vertices_.size())) {
      triangles_.clear();
      break;
    }
  }
  RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (normals.empty() || SameLength(normals.size(), "normal")) normals_ = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (uv.empty() || SameLength(uv.size(), "uv")) uv_ = std::move(uv);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh '" + name_ + "': the triangle list is not a multiple of 3");
    return;
  }
  for (int index : triangles) {
    if (index < 0 || index >= vertexCount()) {
      Debug::LogError("Mesh '" + name_ + "': triangle index " + std::to_string(index) + " is out of range");
      return;
    }
  }
  triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starts from the first vertex, since a box starting at the origin would always include the
  // origin.
  Bounds b(vertices_.front(), Vector3::zero());
  for (const Vector3& v : vertices_) b.Encapsulate(v);
  bounds_ = b;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    // The cross product's length is twice the area: summing it weights by area.
    const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // A triangle of area 2 adds a vector of length 4 and one of area 0.5 a length of 1, so the
    // larger pulls a shared vertex's normal four times as hard.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& n : normals) n = n.normalized();
  normals_ = std::move(normals);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  triangles_.clear();
  bounds_ = Bounds();
}

}  // namespace engine
