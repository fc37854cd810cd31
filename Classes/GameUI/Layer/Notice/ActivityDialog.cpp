#include "GameUI/Layer/Notice/ActivityDialog.h"

#include <string>

ActivityDialog* ActivityDialog::createInstance(int tab) {
  return make<ActivityDialog>("ActivityDialog", "tab " + std::to_string(tab));
}
