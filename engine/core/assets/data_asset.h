#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object/object.h"

namespace engine {

// A shared data asset (wallet, hand-over record, event hubs): one object of the World that every
// scene using it refers to. OnLoad runs once, when it is first loaded.
class DataAsset : public Object {
 public:
  using Object::Object;
  virtual void OnLoad() {}
};

// The World's shared data assets: registered by content as factories, created on first load.
class AssetRegistry {
 public:
  using Factory = std::function<std::unique_ptr<DataAsset>()>;

  void Register(std::string name, Factory factory);
  template <class T>
  void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<T>(); });
  }
  // The asset of that name, created and loaded on first use; none (and an error) when unknown or
  // of another type.
  DataAsset* Load(std::string_view name);
  template <class T>
  T* Load(std::string_view name) {
    DataAsset* asset = Load(name);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed) ReportWrongType(name, typeid(T).name());
    return typed;
  }
  void Clear() { loaded_.clear(); }

 private:
  void ReportWrongType(std::string_view name, const char* type) const;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> loaded_;
};

// Static face for game code: the current World's asset of that name.
struct Assets {
  template <class T>
  static T* Load(std::string_view name) {
    AssetRegistry* registry = CurrentRegistry();
    return registry ? registry->Load<T>(name) : nullptr;
  }
  static AssetRegistry* CurrentRegistry();
};

}  // namespace engine
