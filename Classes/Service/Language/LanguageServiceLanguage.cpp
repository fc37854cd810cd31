/*
 * Passes each question on to the language service and keeps no copy that could fall behind it.
 */
#include "Service/Language/LanguageServiceLanguage.h"

#include "Service/Language/LanguageService.h"

LanguageServiceLanguage* LanguageServiceLanguage::getInstance() {
  static LanguageServiceLanguage* instance = new LanguageServiceLanguage();
  return instance;
}

int LanguageServiceLanguage::language() {
  return LanguageService::getInstance()->getLanguage();
}
