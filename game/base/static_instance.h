#pragma once
#include "game/base/game_namespace.h"

namespace game {

// The base of the managers: the newest component of T becomes the one static Instance (no test
// for an existing one). At application quit it clears Instance and destroys its own object.
// A destroyed instance reads as none wherever the code tests for one; Instance is otherwise
// cleared only at quit. A manager that derives with a T other than its own class leaves
// Instance empty.
template <class T>
class StaticInstance : public Behaviour {
 public:
  static T* Instance() { return instance_.get(); }

 protected:
  // The creation step; derived managers that override it run it too.
  void Awake() override { instance_ = dynamic_cast<T*>(this); }
  // The quit step.
  void OnApplicationQuit() override {
    instance_ = nullptr;
    Object::Destroy(gameObject());
  }

 private:
  static inline Ref<T> instance_;
};

// A second live component of T destroys its own object; Instance keeps the first.
template <class T>
class Singleton : public StaticInstance<T> {
 protected:
  void Awake() override {
    if (StaticInstance<T>::Instance()) {
      Object::Destroy(this->gameObject());
      return;
    }
    StaticInstance<T>::Awake();
  }
};

// A Singleton whose object is kept alive across scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
 protected:
  void Awake() override {
    Singleton<T>::Awake();
    Object::DontDestroyOnLoad(this->gameObject());
  }
};

}  // namespace game
