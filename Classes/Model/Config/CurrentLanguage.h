// The player's language as the records read it (`LanguagePair`): the language service's, asked
// at every call, so that a change shows at once; the start-up registers the source. With none
// registered the language is the service's initial one, 1.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class CurrentLanguage : public RegisteredPresenter<CurrentLanguage> {
 public:
  static constexpr int kInitialLanguage = 1;

  virtual ~CurrentLanguage() = default;

  // The registered source's language, `kInitialLanguage` without one.
  static int registeredLanguage();

  // The current language code (the platform's enumeration).
  virtual int language() = 0;
};
