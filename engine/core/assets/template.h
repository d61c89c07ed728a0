#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object/game_object.h"
#include "engine/core/object/ref.h"

namespace engine {

class GameObject;
class World;

// A stored template ("prefab"): a named factory that builds an object tree with its editor-set
// values onto a fresh root. Instantiating it builds a new tree every time.
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  void Build(GameObject& root) const { if (builder_) builder_(root); }

  // An inert instance for reading the template's values without instantiating it: it never
  // wakes, never updates and belongs to no scene.
  GameObject* prototype() const;
  template <class T> T* Get() const;  // prototype()'s component T

 private:
  std::string name_;
  Builder builder_;
  mutable Ref<GameObject> prototype_;
};

template <class T>
T* Template::Get() const {
  GameObject* root = prototype();
  return root ? root->template GetComponent<T>() : nullptr;
}

// A template known to carry a component T on its root, as editor fields that hold "a T template"
// are typed. `Get()` reads the prototype's T without instantiating.
template <class T>
struct TemplateRef {
  const Template* tmpl = nullptr;

  TemplateRef() = default;
  TemplateRef(const Template* t) : tmpl(t) {}
  explicit operator bool() const { return tmpl != nullptr; }
  T* Get() const { return tmpl ? tmpl->Get<T>() : nullptr; }
  T* operator->() const { return Get(); }
};

// The World's named templates.
class TemplateStore {
 public:
  void Register(std::string name, Template::Builder builder);
  // Unknown names log an error and give none.
  const Template* Find(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
};

}  // namespace engine

// Templates are loaded by name through Resources.
#include "engine/core/assets/resources.h"
