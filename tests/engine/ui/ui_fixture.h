#pragma once
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "tests/harness/test_world.h"

namespace engine::testing {

// Records every pointer event it gets as "<object>:<event>".
class PointerTrace : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  explicit PointerTrace(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { log_->push_back(gameObject()->name() + ":" + what); }
  std::vector<std::string>* log_;
};

// A rectangle of `size` centred on `centre`, in the units of a parent whose pivot is centred.
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
  GameObject* go = CreateUIObject(name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return rt;
}

// A button with its image, centred on `centre`.
inline Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size = {200, 100}) {
  RectTransform* rt = MakeRect(name, parent, centre, size);
  auto* image = rt->gameObject()->AddComponent<Image>();
  auto* button = rt->gameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  return button;
}

// The default screen is 1080 x 1920; an unscaled root canvas has its origin at the screen centre.
inline constexpr Vector2 kScreenCentre{540, 960};

}  // namespace engine::testing
