#pragma once
#include <map>
#include <string>
#include <string_view>

#include "game/base/game_namespace.h"
#include "game/foundation/ui_helpers.h"

namespace game {

// Small shared helpers. The pointer and canvas helpers live in ui_helpers.h; they are offered
// here too, under the same names.
struct Helpers {
  // The wait for `time` seconds of scaled game time, one object per exact duration.
  static const WaitForSeconds& NewWaitForSeconds(float time);
  // Line `lineNumber` of `text`, counting from 1; "" when there is no such line. Lines end
  // with "\n", "\r" or "\r\n".
  static std::string ReadLine(std::string_view text, int lineNumber);
  // Destroys the object of every direct child of `t`.
  static void DestroyChildren(Transform* t);
  static Vector2 ToV2(Vector3 input) { return {input.x, input.y}; }
  static bool IsPointerOverUI() { return UIHelpers::IsPointerOverUI(); }
  static Vector2 WorldToCanvas(const Canvas* canvas, Vector3 world_position, const Camera* camera = nullptr) {
    return UIHelpers::WorldToCanvas(canvas, world_position, camera);
  }
  // The last pointer test's data: the same objects as UIHelpers'.
  static inline PointerEventData& pointerEventData = UIHelpers::pointerEventData;
  static inline std::vector<RaycastResult>& raycastResults = UIHelpers::raycastResults;

  static const std::map<float, WaitForSeconds>& WaitDictionary() { return waits_; }

 private:
  static inline std::map<float, WaitForSeconds> waits_;  // class-wide: entries are never removed
};

// The first component T on g's ancestors, nearest first; g itself is not searched.
struct FindInParent {
  template <class T>
  static T* GetParentComponent(const GameObject* g) {
    if (!g) return nullptr;
    for (const GameObject* p = g->parent(); p; p = p->parent()) {
      if (T* found = p->GetComponent<T>()) return found;
    }
    return nullptr;
  }
};

// Copies the public state of one component onto another of the same run-time type. C++ has no
// reflection, so a type opts in by defining
//     void CopyPublicState(const T& other);
// that copies its own public fields (its base's fields are not copied, as with the editor's
// reflective copy). A type without it can't be copied: the copy logs an error and gives none.
struct ComponentExtensions {
  template <class T>
  static T* GetCopyOf(T* comp, const T* other) {
    if (!comp || !other) return nullptr;
    if (typeid(*comp) != typeid(*other)) {
      // Named by their objects: a component has no name of its own.
      Debug::LogError("The type \"" + std::string(typeid(*comp).name()) + "\" of \"" + comp->gameObject()->name() +
                      "\" does not match the type \"" + typeid(*other).name() + "\" of \"" + other->gameObject()->name() +
                      "\"!");
      return nullptr;
    }
    if constexpr (requires { comp->CopyPublicState(*other); }) {
      comp->CopyPublicState(*other);
      return comp;
    } else {
      Debug::LogError(std::string("The type \"") + typeid(T).name() + "\" has no public state copy");
      return nullptr;
    }
  }

  template <class T>
  static T* AddComponent(GameObject* go, const T* toAdd) {
    if (!go) return nullptr;
    return GetCopyOf(go->AddComponent<T>(), toAdd);
  }
};

}  // namespace game
