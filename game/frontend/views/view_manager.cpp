/*
 * Keeps one screen recorded as current: opening a screen hides the previous one unless it is a
 * base screen, while closing one leaves the record alone. Opening by type lights the backdrop for
 * popups only; the other paths switch it off.
 */
#include "game/frontend/views/view_manager.h"

namespace game {

void ViewManager::Start() {
  for (const Ref<View>& view : _views) {
    if (!view) continue;
    view->Initialize();
    view->Hide();
  }
  // Must follow the loop: the starting screen may itself be in _views, and the loop would hide it
  // again.
  if (_startingView) Show(_startingView.get(), false);
}

bool ViewManager::IsBase(const View* view) const {
  return view == _startingView.get() || view == _skinShopView.get();
}

void ViewManager::HideCurrent() {
  if (_currentView && !IsBase(_currentView.get())) _currentView->Hide();
}

void ViewManager::Dim(bool on) {
  if (_screenDim) _screenDim->SetActive(on);
}

void ViewManager::Show(View* view, bool) {
  ViewManager* self = Instance();
  if (!self || !view) return;
  self->HideCurrent();
  self->Dim(false);
  view->Show();
  self->_currentView = view;
}

void ViewManager::Opened(View* view) {
  HideCurrent();
  view->Show();
  _currentView = view;
  Dim(!IsBase(view));
}

void ViewManager::Closed(View* view) {
  view->Hide();
  Dim(false);
}

void ViewManager::HideSkinShop() {
  ViewManager* self = Instance();
  if (!self) return;
  if (self->_startingView) self->_startingView->Show();
  if (self->_skinShopView) self->_skinShopView->Hide();
}

}  // namespace game
