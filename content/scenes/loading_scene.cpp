#include "content/scenes/loading_scene.h"

#include "content/scenes/build_list.h"
#include "engine/core/engine.h"

namespace content {

namespace {
class GoOnToMainMenu : public engine::Behaviour {
 public:
  void Start() override { engine::Scenes::LoadScene(kMainMenuScene); }
};
}  // namespace

void BuildLoadingScene(engine::Scene&) { engine::GameObject::Create("Loading")->AddComponent<GoOnToMainMenu>(); }

}  // namespace content
