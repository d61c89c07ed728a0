#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object/object.h"
#include "engine/core/object/object_registry.h"

namespace engine {

class RefBase;

namespace detail {
// Set while Instantiate copies an object tree: every Ref copied meanwhile is noted so that it can
// be pointed at the copy of its target afterwards.
struct CloneContext {
  virtual void NoteCopiedRef(RefBase* ref) = 0;
  virtual void ForgetRef(RefBase* ref) = 0;
  virtual ~CloneContext() = default;
};
inline thread_local CloneContext* t_cloneContext = nullptr;
[[noreturn]] void DieOnDeadRef(const char* typeName);
}  // namespace detail

// Untyped part of Ref<T>; holds the target and its handle.
class RefBase {
 public:
  Object* object() const {
    if (!object_) return nullptr;
    ObjectRegistry* registry = ObjectRegistry::current();
    return registry && registry->Resolve(handle_) == object_ ? object_ : nullptr;
  }
  ObjectHandle handle() const { return handle_; }
  void Retarget(Object* object) {
    object_ = object;
    handle_ = object ? object->handle() : ObjectHandle{};
  }

 protected:
  RefBase() = default;
  explicit RefBase(Object* object) { Retarget(object); }
  RefBase(const RefBase& other) : object_(other.object_), handle_(other.handle_) {
    if (detail::t_cloneContext && object_) [[unlikely]] detail::t_cloneContext->NoteCopiedRef(this);
  }
  RefBase& operator=(const RefBase& other) {
    object_ = other.object_;
    handle_ = other.handle_;
    if (detail::t_cloneContext && object_) [[unlikely]] detail::t_cloneContext->NoteCopiedRef(this);
    return *this;
  }
  ~RefBase() {
    if (detail::t_cloneContext) [[unlikely]] detail::t_cloneContext->ForgetRef(this);
  }

  Object* object_ = nullptr;
  ObjectHandle handle_;
};

// A weak handle to an engine object. Reads as none once the target is destroyed (never dangles):
// `if (ref)` is the "is there a live one" test. Dereferencing a dead Ref is a programming error
// and stops the program with the type's name.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(ToObject(target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : RefBase(other) {}

  T* get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object());
    } else {
      return dynamic_cast<T*>(object());
    }
  }
  explicit operator bool() const { return object() != nullptr; }
  T* operator->() const {
    T* target = get();
    if (!target) detail::DieOnDeadRef(typeid(T).name());
    return target;
  }
  T& operator*() const { return *operator->(); }

  // Live targets compare by identity; every dead or empty Ref equals none.
  template <class U>
  bool operator==(const Ref<U>& other) const { return object() == other.object(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // The live target seen as U, or none (dynamic_cast).
  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

 private:
  static Object* ToObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<Object*>(target);
    }
  }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return std::hash<uint64_t>()(ref.handle().serial); }
};
