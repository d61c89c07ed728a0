/*
 * Keeps the root objects a scene owns and finds objects by name or slash-separated path. Roots
 * enter and leave as unique pointers, so ownership moves whole between scenes. Lookups start from
 * the roots not being destroyed and walk depth first, skipping inactive branches.
 */
#include "engine/core/scene/scene.h"

#include <algorithm>

#include "engine/core/object/game_object.h"

namespace engine {

Scene::Scene(std::string name, int handle, int buildIndex, bool lifecycle)
    : Object(std::move(name)), handle_(handle), buildIndex_(buildIndex), lifecycle_(lifecycle) {}

// Clearing here destroys the objects while the scene's other members and its base still exist.
Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& root : roots_) {
    if (!root->isBeingDestroyed()) out.push_back(root.get());
  }
  return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) const { return FindInRoots(GetRootGameObjects(), nameOrPath); }

// Returns null and changes nothing when the object is not a root of this scene.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&root](auto& p) { return p.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  root->SetSceneRecursive(this);
  roots_.push_back(std::move(root));
}

namespace {

// The parts are views into the caller's string. "a/b/" gives "a" and "b", while "a//b" keeps an
// empty part in the middle.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

bool Usable(const GameObject& go) { return !go.isBeingDestroyed() && go.activeInHierarchy(); }

// `parts` matched downwards from `go`, whose own name matched parts[0].
GameObject* MatchDown(GameObject& go, const std::vector<std::string_view>& parts, size_t next) {
  if (next == parts.size()) return &go;
  for (auto& child : go.children()) {
    if (Usable(*child) && child->name() == parts[next]) {
      // A failed branch does not end the search: for "A/B/C" with two children named B, the second
      // is tried when the first has no C.
      if (GameObject* hit = MatchDown(*child, parts, next + 1)) return hit;
    }
  }
  return nullptr;
}

GameObject* SearchAnywhere(GameObject& go, const std::vector<std::string_view>& parts) {
  if (!Usable(go)) return nullptr;
  if (go.name() == parts[0]) {
    if (GameObject* hit = MatchDown(go, parts, 1)) return hit;
  }
  // The path may also start deeper, even below an object whose own name matched the first part.
  for (auto& child : go.children()) {
    if (GameObject* hit = SearchAnywhere(*child, parts)) return hit;
  }
  return nullptr;
}

}  // namespace

GameObject* FindInRoots(const std::vector<GameObject*>& roots, std::string_view nameOrPath) {
  bool absolute = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (absolute) nameOrPath.remove_prefix(1);
  std::vector<std::string_view> parts = SplitPath(nameOrPath);
  // Both an empty string and a lone "/" end here.
  if (parts.empty()) return nullptr;
  for (GameObject* root : roots) {
    if (absolute) {
      if (Usable(*root) && root->name() == parts[0]) {
        if (GameObject* hit = MatchDown(*root, parts, 1)) return hit;
      }
    } else if (GameObject* hit = SearchAnywhere(*root, parts)) {
      return hit;
    }
  }
  return nullptr;
}

}  // namespace engine
