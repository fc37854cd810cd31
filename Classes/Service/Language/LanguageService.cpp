#include "Service/Language/LanguageService.h"

LanguageService* LanguageService::getInstance() {
  static LanguageService* instance = new LanguageService();
  return instance;
}
