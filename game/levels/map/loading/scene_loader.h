#pragma once
#include <functional>
#include <string>

#include "engine/ui/controls/slider.h"
#include "game/levels/map/tarnix.h"

namespace Tarnix {

// Loads a whole scene in the background (single mode, replacing every loaded scene but the
// persistent one) while it shows LoadGroup and a progress bar. Keep its object alive across the
// load (DontDestroyObj), or the load ends the routine with the scene that holds it.
//
// AsyncLoad(scene): shows LoadGroup, waits 0.2 s, starts the load with activation held back,
// then every 0.1 s: once the load is done it hides LoadGroup and runs LoadingCallBack; until then
// the bar shows the progress, and at 0.9 activation is allowed. The callback runs once: it is
// cleared as it runs. A load that fails (an unknown build index or name) logs an error, hides
// LoadGroup and drops the callback unrun.
//
// The first loader created is Instance; a later one destroys its own object.
class SceneLoader : public Behaviour {
 public:
  Ref<Slider> loadingBar;
  Ref<GameObject> LoadGroup;
  std::function<void()> LoadingCallBack;
  static inline Ref<SceneLoader> Instance;

  void Awake() override;

  void LoadScene(int scene);
  void LoadScene(int scene, std::function<void()> loadingCallBack);
  // By the build list's name of the scene.
  void LoadScene(const std::string& sceneName);
  Coroutine AsyncLoad(int scene);
};

// Keeps its object alive across scene loads.
class DontDestroyObj : public Behaviour {
 public:
  void Awake() override;
};

// A button's hook to the scene loader: Load(number) loads build index `number` when a loader
// exists.
class LoadScene : public Behaviour {
 public:
  void Load(int number);
};

}  // namespace Tarnix
