#include "Dao/VipDao.h"

#include <cstdint>

#include "Dao/DictionaryDao.h"
#include "Model/Config/VipInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Language/LanguageService.h"

VipDao* VipDao::getInstance() {
  static VipDao* instance = new VipDao();
  return instance;
}

int VipDao::findMyVipLevel() {
  const auto paid =
      static_cast<std::int64_t>(DictionaryDao::getInstance()->findFloatValue("BuyCount"));
  const bool chinese = LanguageService::getInstance()->getLanguage() == LanguageService::kChinese;
  const char* sql = chinese
                        ? "SELECT * FROM VipInfo WHERE needCN <= ? ORDER BY viplvl DESC LIMIT 1"
                        : "SELECT * FROM VipInfo WHERE needEN <= ? ORDER BY viplvl DESC LIMIT 1";
  const ModelArray rows =
      DataBaseService::getInstance()->findByPropetries(VipInfo::CLAZZ, sql, {paid}, false);
  if (rows.empty())
    return 0;
  return static_cast<VipInfo*>(rows.at(0))->getVipLvL();
}
