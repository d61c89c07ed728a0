#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;

// The argument an animation event or an editor-bound action passes to a named operation.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string>;

// A class's table of operations callable by name. A behaviour publishes one by overriding
// Behaviour::Operations() with a function-local static:
//
//   const NamedOperations* Operations() const override {
//     static const NamedOperations ops = NamedOperations::Of<WinUI>({
//         {"_BttnNext", &WinUI::_BttnNext},
//     });
//     return &ops;
//   }
//
// Members may take no argument or one int, float, bool or string argument.
class NamedOperations {
 public:
  using Invoker = std::function<void(Behaviour&, const OperationArg&)>;

  template <class T>
  struct Entry {
    std::string name;
    Invoker invoke;
    Entry(std::string n, void (T::*fn)()) : name(std::move(n)), invoke([fn](Behaviour& b, const OperationArg&) { (static_cast<T&>(b).*fn)(); }) {}
    Entry(std::string n, void (T::*fn)(int)) : name(std::move(n)), invoke([fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsInt(a)); }) {}
    Entry(std::string n, void (T::*fn)(float)) : name(std::move(n)), invoke([fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsFloat(a)); }) {}
    Entry(std::string n, void (T::*fn)(bool)) : name(std::move(n)), invoke([fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsInt(a) != 0); }) {}
    Entry(std::string n, void (T::*fn)(const std::string&)) : name(std::move(n)), invoke([fn](Behaviour& b, const OperationArg& a) { (static_cast<T&>(b).*fn)(AsString(a)); }) {}
  };

  template <class T>
  static NamedOperations Of(std::vector<Entry<T>> entries, const NamedOperations* base = nullptr) {
    NamedOperations ops;
    if (base) ops.entries_ = base->entries_;
    for (auto& e : entries) ops.entries_.emplace_back(std::move(e.name), std::move(e.invoke));
    return ops;
  }

  // The last operation of that name (a derived class's entry shadows its base's).
  const Invoker* Find(std::string_view name) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->first == name) return &it->second;
    }
    return nullptr;
  }

 private:
  static int AsInt(const OperationArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return 0;
  }
  static float AsFloat(const OperationArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    return static_cast<float>(AsInt(a));
  }
  static std::string AsString(const OperationArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
  }
  std::vector<std::pair<std::string, Invoker>> entries_;
};

}  // namespace engine
