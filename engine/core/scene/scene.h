#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/object.h"

namespace engine {

class GameObject;
namespace detail {
struct ObjectModel;
}

// One loaded copy of a scene. Several copies of the same scene may exist at once (one unloading
// while another loads), so scenes are told apart by handle, not by name.
class Scene final : public Object {
 public:
  enum class State { Loading, Loaded, Unloading, Unloaded };

  int handle() const { return handle_; }
  int buildIndex() const { return buildIndex_; }
  State state() const { return state_; }
  // Loaded and not being unloaded.
  bool isLoaded() const { return state_ == State::Loaded; }
  bool isPersistent() const { return persistent_; }

  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  // An active object of this scene by name or path (see GameObject::Find).
  GameObject* Find(std::string_view nameOrPath) const;

  ~Scene() override;

 private:
  friend class World;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend struct detail::ObjectModel;
  // Made by the scene manager (loaded scenes) and the World (its staging and prototype scenes).
  Scene(std::string name, int handle, int buildIndex, bool lifecycle);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  bool lifecycleEnabled() const { return lifecycle_; }
  std::unique_ptr<GameObject> TakeRoot(GameObject& root);
  void AdoptRoot(std::unique_ptr<GameObject> root);

  std::vector<std::unique_ptr<GameObject>> roots_;
  int handle_;
  int buildIndex_;
  State state_ = State::Loading;
  bool lifecycle_;  // false for the engine's staging and prototype scenes: nothing there runs
  bool persistent_ = false;
  bool implicit_ = false;  // the untitled scene of objects made before the first scene loaded
};

// Name or path lookup below a set of roots; shared by the global and scene-scoped Find.
GameObject* FindInRoots(const std::vector<GameObject*>& roots, std::string_view nameOrPath);

}  // namespace engine
