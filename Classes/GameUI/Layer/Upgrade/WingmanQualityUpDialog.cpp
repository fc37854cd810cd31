#include "GameUI/Layer/Upgrade/WingmanQualityUpDialog.h"

#include <string>

#include "Model/Config/WingmanInfo.h"

WingmanQualityUpDialog* WingmanQualityUpDialog::createInstance(const WingmanInfo* wingman) {
  return make<WingmanQualityUpDialog>(
      "WingmanQualityUpDialog",
      wingman ? "wingman " + std::to_string(wingman->getId()) : "no wingman");
}
