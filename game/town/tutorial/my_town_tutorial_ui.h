#pragma once
#include <string>

#include "engine/render/camera/camera.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"
#include "game/town/my_tower_events_controller.h"

namespace game {

// What the town tutorial shows: the line in its box, and a bouncing pointer at a building that
// goes away at the first tap on an unlock button.
class MyTownTutorialUI : public Behaviour {
 public:
  Ref<Text> dialogText;
  Ref<RectTransform> pointer;
  Ref<Camera> mainCamera;
  Ref<MyTowerEventsController> myTownEventController;
  std::string defaultFont = "Default";  // for the English lines
  Ref<RectTransform> dialogLayout;

  // Listens to the hub's unlock taps (ClosePointer).
  void SetupTutorial(MyTowerEventsController* myTownEvent);
  // The label shows the text and the box is laid out again at once.
  void SetDialog(const std::string& dialog);
  void SetDefaultFont();
  // The label's own font, as it was authored, for translated lines.
  void SetTranslatedFont();
  // Shows the pointer 100 canvas units left of the target's screen point, bouncing down by its
  // own height and back every 0.5 s, for ever.
  void FocusPointer(GameObject* target);
  // Stops listening, stops the bounce, hides the pointer.
  void ClosePointer(const std::string& buildingID);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StopListening();
  std::string authoredFont_;
};

}  // namespace game
