/*
 * Asks the registered source at each call, falling back to 1.
 */
#include "Model/Config/CurrentLanguage.h"

int CurrentLanguage::registeredLanguage() {
  CurrentLanguage* source = registered();
  return source ? source->language() : kInitialLanguage;
}
