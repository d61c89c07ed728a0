#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object/object.h"
#include "engine/core/object/object_registry.h"

namespace engine {

// Returned by Add for a lambda; the only way to remove that handler again.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A multicast callback list with the semantics game code expects of one:
// - handlers run in the order added; adding the same handler twice runs it twice;
// - Remove removes the last equal occurrence;
// - a raise works on a snapshot: handlers may add or remove handlers while it runs, which
//   changes the next raise, not this one;
// - (object, member) handlers compare equal and are removed by identity; a lambda is removed
//   with the token that Add returned;
// - a handler whose owner (an engine Object) has been destroyed is skipped, never called.
// Raising allocates nothing; changing the list while a raise runs copies it once.
template <class... Args>
class Event {
 public:
  template <class T, class... P>
  void Add(T* object, void (T::*member)(P...)) {
    Handler h = MakeMember(object, member);
    h.fn = [object, member](Args... args) { (object->*member)(args...); };
    Mutable().push_back(std::move(h));
  }
  template <class T, class... P>
  void Remove(T* object, void (T::*member)(P...)) {
    RemoveLastWhere([key = MakeMember(object, member)](const Handler& h) { return h.SameBinding(key); });
  }

  void Add(void (*function)(Args...)) {
    Handler h;
    h.key = reinterpret_cast<const void*>(function);
    h.fn = function;
    Mutable().push_back(std::move(h));
  }
  void Remove(void (*function)(Args...)) {
    const void* key = reinterpret_cast<const void*>(function);
    RemoveLastWhere([key](const Handler& h) { return h.token == 0 && h.key == key && !h.hasMember; });
  }

  // A lambda, optionally owned: it is skipped once `owner` is destroyed.
  template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>>)
  EventToken Add(F&& fn, const Object* owner = nullptr) {
    Handler h;
    h.fn = std::function<void(Args...)>(std::forward<F>(fn));
    h.token = nextToken_++;
    if (owner) {
      h.hasOwner = true;
      h.owner = owner->handle();
    }
    EventToken token{h.token};
    Mutable().push_back(std::move(h));
    return token;
  }
  void Remove(EventToken token) {
    if (!token) return;
    RemoveLastWhere([id = token.id](const Handler& h) { return h.token == id; });
  }

  void Raise(Args... args) const {
    if (!handlers_) return;
    std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
    ObjectRegistry* registry = ObjectRegistry::current();
    for (const Handler& h : *snapshot) {
      if (h.hasOwner && !(registry && registry->IsAlive(h.owner))) continue;
      h.fn(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  void Clear() { handlers_.reset(); }
  size_t count() const { return handlers_ ? handlers_->size() : 0; }
  bool empty() const { return count() == 0; }

 private:
  struct Handler {
    std::function<void(Args...)> fn;
    const void* key = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    bool hasMember = false;
    bool hasOwner = false;
    ObjectHandle owner;
    uint64_t token = 0;

    bool SameBinding(const Handler& o) const {
      return token == 0 && hasMember && o.hasMember && key == o.key && member == o.member;
    }
  };

  template <class T, class M>
  static Handler MakeMember(T* object, M member) {
    static_assert(sizeof(M) <= sizeof(Handler::member), "member pointer too large");
    Handler h;
    h.key = static_cast<const void*>(object);
    h.hasMember = true;
    std::memcpy(h.member.data(), &member, sizeof(M));
    if constexpr (std::is_base_of_v<Object, T>) {
      if (object) {
        h.hasOwner = true;
        h.owner = object->handle();
      }
    }
    return h;
  }

  // Copy on write: a raise in progress keeps its snapshot.
  std::vector<Handler>& Mutable() {
    if (!handlers_) {
      handlers_ = std::make_shared<std::vector<Handler>>();
    } else if (handlers_.use_count() > 1) {
      handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    }
    return *handlers_;
  }

  template <class Pred>
  void RemoveLastWhere(Pred pred) {
    if (!handlers_) return;
    for (size_t i = handlers_->size(); i-- > 0;) {
      if (pred((*handlers_)[i])) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  std::shared_ptr<std::vector<Handler>> handlers_;
  uint64_t nextToken_ = 1;
};

}  // namespace engine
