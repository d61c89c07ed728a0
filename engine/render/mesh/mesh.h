#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

// Triangle geometry in its own local space, shared by every filter and renderer that holds it.
// Front faces wind clockwise seen from the front (left-handed axes), so a triangle (a, b, c)
// faces along Cross(b - a, c - a).
class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Setting the vertices recalculates the bounds and drops the normals, uv and triangles that no
  // longer fit. Normals and uv are per vertex: a list of another length than the vertices is
  // refused with an error (an empty one clears them).
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  // Three indices per triangle; a list that is not whole triangles or points past the vertices
  // is refused with an error.
  const std::vector<int>& triangles() const { return triangles_; }
  void SetTriangles(std::vector<int> triangles);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  Bounds bounds() const { return bounds_; }
  void SetBounds(Bounds bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Smooth normals: each vertex gets the area-weighted sum of its triangles' face normals.
  void RecalculateNormals();
  void Clear();

 private:
  bool SameLength(size_t n, const char* what) const;
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
