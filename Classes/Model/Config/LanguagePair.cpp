#include "Model/Config/LanguagePair.h"

#include "Service/Language/LanguageService.h"

bool LanguagePair::usesFirstColumn() {
  return LanguageService::getInstance()->getLanguage() == kFirstColumnLanguage;
}
