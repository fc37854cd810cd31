// The records' current language, the language service's (`LanguageService::getLanguage`).
//
// One process-wide instance, never destroyed; the start-up registers it as the current
// language. It makes the language service only when asked. GL thread only.
#pragma once

#include "Model/Config/CurrentLanguage.h"

class LanguageServiceLanguage : public CurrentLanguage {
 public:
  [[nodiscard]] static LanguageServiceLanguage* getInstance();

  int language() override;

 private:
  LanguageServiceLanguage() = default;
};
