#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/assets/template.h"

namespace engine {

namespace detail {
std::shared_ptr<const void> FindResource(std::type_index type, std::string_view name);
void PutResource(std::type_index type, std::string name, std::shared_ptr<const void> asset);
}  // namespace detail

// The current World's stored resources, loaded by name as game code does: templates, and shared
// immutable assets of any type (audio clips, animator controllers, sprites...). Each type has its
// names of its own, so a clip and a controller may both be called "win".
//
//   Resources::Add<AudioClip>("win", AudioClip::Create("win", 1.5f));   // content, at start-up
//   AudioClipPtr win = Resources::Load<AudioClip>("win");               // game code
//
// Without a current World nothing is stored and every load gives none.
struct Resources {
  // The template of that name; an unknown name logs an error and gives none.
  static const Template* Load(std::string_view name);
  static void Register(std::string name, Template::Builder builder);

  // The T stored under `name`; none when there is none (nothing is logged: a missing asset is
  // an empty field for its reader).
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view name) {
    return std::static_pointer_cast<const T>(detail::FindResource(typeid(T), name));
  }
  // Stores `asset` as the T of that name, replacing an earlier one; none removes the name.
  template <class T>
  static void Add(std::string name, std::shared_ptr<const T> asset) {
    detail::PutResource(typeid(T), std::move(name), std::move(asset));
  }
};

}  // namespace engine
