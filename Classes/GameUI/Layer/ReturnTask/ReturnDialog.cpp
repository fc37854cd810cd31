#include "GameUI/Layer/ReturnTask/ReturnDialog.h"

#include <string>

ReturnDialog* ReturnDialog::createInstance(int index) {
  return make<ReturnDialog>("ReturnDialog", "page " + std::to_string(index));
}
