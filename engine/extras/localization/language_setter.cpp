/*
 * Ties a stored language code to the current World's Localization, which is looked up afresh on
 * each call, so nothing is cached and a missing World is tolerated.
 */
#include "engine/extras/localization/language_setter.h"

#include "engine/extras/localization/localization.h"

namespace engine {

std::string LanguageSetter::languageName() const {
  const Localization* localization = Localization::Current();
  const Language* language = localization ? localization->FindLanguage(languageCode_) : nullptr;
  return language ? language->name : languageCode_;
}

bool LanguageSetter::isCurrent() const {
  const Localization* localization = Localization::Current();
  return localization && localization->currentLanguageCode() == languageCode_;
}

void LanguageSetter::Apply() {
  if (Localization* localization = Localization::Current()) localization->SetLanguage(languageCode_);
}

const NamedOperations* LanguageSetter::Operations() const {
  // Built once and shared by all instances, so the returned pointer stays valid after this setter
  // is gone.
  static const NamedOperations ops = NamedOperations::Of<LanguageSetter>({{"Apply", &LanguageSetter::Apply}});
  return &ops;
}

}  // namespace engine
