/*
 * Gives game code static access to scene loading, unloading and lookup. Each call goes through
 * manager(), which fetches the current World's SceneManager anew, so no reference to a manager is
 * stored here and a World must be current.
 */
#pragma once
#include <string_view>

#include "engine/core/scene/scene_manager.h"

namespace engine {

// The current World's scene manager, as game code calls it.
struct Scenes {
  // Defined in the source file, which keeps world.h out of the headers that include this one.
  static SceneManager& manager();
  // Loads replace or add according to mode, Single unless the caller says otherwise. A scene is
  // chosen by name here and by build index in the int overload.
  static AsyncOperationPtr LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) { return manager().LoadScene(name, mode); }
  static AsyncOperationPtr LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) { return manager().LoadScene(buildIndex, mode); }
  static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) { return manager().LoadSceneAsync(name, mode); }
  static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) { return manager().LoadSceneAsync(buildIndex, mode); }
  static AsyncOperationPtr UnloadSceneAsync(Scene* scene) { return manager().UnloadSceneAsync(scene); }
  static AsyncOperationPtr UnloadSceneAsync(std::string_view name) { return manager().UnloadSceneAsync(name); }
  static AsyncOperationPtr UnloadSceneAsync(int buildIndex) { return manager().UnloadSceneAsync(buildIndex); }
  static Scene* GetActiveScene() { return manager().GetActiveScene(); }
  static bool SetActiveScene(Scene* scene) { return manager().SetActiveScene(scene); }
  static Scene* GetSceneByName(std::string_view name) { return manager().GetSceneByName(name); }
  static Scene* GetSceneByBuildIndex(int index) { return manager().GetSceneByBuildIndex(index); }
  static int sceneCount() { return manager().sceneCount(); }
  static Scene* GetSceneAt(int index) { return manager().GetSceneAt(index); }
};

}  // namespace engine
