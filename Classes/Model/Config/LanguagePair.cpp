/*
 * Holds the one language comparison on which the paired-column getters branch, so they agree.
 */
#include "Model/Config/LanguagePair.h"

#include "Model/Config/CurrentLanguage.h"

bool LanguagePair::usesFirstColumn() {
  return CurrentLanguage::registeredLanguage() == kFirstColumnLanguage;
}
