#include "Dao/SwitchsDao.h"

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Model/Config/SwitchsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/JniService.h"
#include "engine/base/NumberText.h"

SwitchsDao* SwitchsDao::getInstance() {
  static SwitchsDao* instance = new SwitchsDao();
  return instance;
}

int SwitchsDao::getSwitchValueById(int id) {
  auto* row = dynamic_cast<SwitchsInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      SwitchsInfo::CLAZZ, "id", id, nullptr, false));
  if (!row || row->getId() == -1)
    return 0;
  return engine::clampToInt(engine::parseLeadingInteger(row->getSwitchs()));
}

bool SwitchsDao::findOpenList(int id, bool warn) {
  if (JniService::getConfigParam(std::to_string(id)) == "1")
    return true;
  if (warn)
    findwarming("");
  return false;
}

void SwitchsDao::findwarming(const std::string& text) {
  const std::string message =
      text + DictionaryDao::getInstance()->findInfoStringValue("SWITCHSMESSAGE");
  MessagePresenter::show(message);
}
