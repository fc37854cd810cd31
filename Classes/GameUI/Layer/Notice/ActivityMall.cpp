/*
 * Both functions read the "code_type" property anew, and opening repeats the test, so a caller may
 * open without asking first and handle null.
 */
#include "GameUI/Layer/Notice/ActivityMall.h"

#include "GameUI/Layer/Shop/MallDialog.h"
#include "Service/DataBase/PropertiesService.h"

namespace activity_mall {

bool exists() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType != 3 && codeType != 6;
}

MallDialog* openDiamondPage() {
  if (!exists())
    return nullptr;
  return MallDialog::showMallDialog(kDiamondPage, nullptr, {}, false);
}

}  // namespace activity_mall
