#pragma once
#include <stack>
#include <vector>

#include "game/base/static_instance.h"
#include "game/frontend/views/view.h"

namespace game {

// Owns every menu screen of the main-menu scene. At the scene's start each screen of _views is
// wired and sent to its hidden place, then the starting screen is shown. Screens are opened and
// closed by type through the static operations, so a button needs no reference to the screen it
// opens. The starting screen and the skin shop are never hidden by opening another screen:
// popups open over the menu (with the dim backdrop) and the skin shop covers it.
class ViewManager : public StaticInstance<ViewManager> {
 public:
  Ref<View> _startingView;
  Ref<View> _skinShopView;
  std::vector<Ref<View>> _views;
  Ref<GameObject> _screenDim;
  Ref<View> _currentView;
  // Kept for the scene data's shape; nothing reads them.
  int time = 0;
  std::stack<Ref<View>> _history;

  // `remember` has no effect; every caller but the scene start passes true.
  static void Show(View* view, bool remember);
  // Opens every screen of type T; a type the scene lacks changes nothing.
  template <class T>
  static void Show(bool remember = true);
  // Closes every screen of type T and switches the backdrop off; the current screen stays.
  template <class T>
  static void Hide();
  template <class T>
  static T* GetView();
  static void HideSkinShop();

 protected:
  void Start() override;

 private:
  void HideCurrent();
  bool IsBase(const View* view) const;
  void Dim(bool on);
  void Opened(View* view);
  void Closed(View* view);
};

template <class T>
void ViewManager::Show(bool) {
  ViewManager* self = Instance();
  if (!self) return;
  for (const Ref<View>& view : self->_views) {
    if (view && dynamic_cast<T*>(view.get())) self->Opened(view.get());
  }
}

template <class T>
void ViewManager::Hide() {
  ViewManager* self = Instance();
  if (!self) return;
  for (const Ref<View>& view : self->_views) {
    if (view && dynamic_cast<T*>(view.get())) self->Closed(view.get());
  }
}

template <class T>
T* ViewManager::GetView() {
  ViewManager* self = Instance();
  if (!self) return nullptr;
  for (const Ref<View>& view : self->_views) {
    if (T* found = dynamic_cast<T*>(view.get())) return found;
  }
  return nullptr;
}

}  // namespace game
