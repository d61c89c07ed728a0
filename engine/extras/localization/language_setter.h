#pragma once
#include <string>

#include "engine/core/object/behaviour.h"

namespace engine {

// Sits on a language button and holds the button's language code; Apply() (also the named
// operation "Apply", for a button's click list) makes it the current language.
class LanguageSetter : public Behaviour {
 public:
  const std::string& languageCode() const { return languageCode_; }
  void SetLanguageCode(std::string code) { languageCode_ = std::move(code); }
  // The language's name from the Localization's list; the code itself when it is not listed.
  std::string languageName() const;
  // Whether its language is the current one.
  bool isCurrent() const;

  void Apply();

  const NamedOperations* Operations() const override;

 private:
  std::string languageCode_;
};

}  // namespace engine
