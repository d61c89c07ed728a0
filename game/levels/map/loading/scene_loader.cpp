/*
 * Runs scene loads as a coroutine that polls the load and drives the progress display. The
 * LoadScene overloads all lead to AsyncLoad, and they share one LoadingCallBack slot, which is
 * read only when a load finishes.
 */
#include "game/levels/map/loading/scene_loader.h"

#include "game/levels/map/first_instance.h"

namespace Tarnix {

void SceneLoader::Awake() { KeepFirstInstance(Instance, this); }

void SceneLoader::LoadScene(int scene) { StartCoroutine(AsyncLoad(scene)); }

void SceneLoader::LoadScene(int scene, std::function<void()> loadingCallBack) {
  // Stored before the routine starts; a later call with a callback replaces one still waiting.
  LoadingCallBack = std::move(loadingCallBack);
  LoadScene(scene);
}

void SceneLoader::LoadScene(const std::string& sceneName) { LoadScene(Scenes::manager().BuildIndexOf(sceneName)); }

Coroutine SceneLoader::AsyncLoad(int scene) {
  if (LoadGroup) LoadGroup->SetActive(true);
  co_await WaitForSeconds{0.2f};
  AsyncOperationPtr load = Scenes::LoadSceneAsync(scene, LoadSceneMode::Single);
  load->allowSceneActivation = false;
  for (;;) {
    if (load->isDone()) {
      if (LoadGroup) LoadGroup->SetActive(false);
      // Emptied before the call, so a callback that starts another load can store a new one
      // without it being cleared afterwards.
      std::function<void()> callback = std::exchange(LoadingCallBack, nullptr);
      if (load->failed()) {
        Debug::LogError("SceneLoader: scene " + std::to_string(scene) + " could not be loaded");
      } else if (callback) {
        callback();
      }
      co_return;
    }
    if (loadingBar) loadingBar->SetValue(load->progress());
    if (load->progress() >= 0.9f && !load->allowSceneActivation) load->allowSceneActivation = true;
    co_await WaitForSeconds{0.1f};
  }
}

void DontDestroyObj::Awake() { Object::DontDestroyOnLoad(gameObject()); }

void LoadScene::Load(int number) {
  if (SceneLoader::Instance) SceneLoader::Instance->LoadScene(number);
}

}  // namespace Tarnix
