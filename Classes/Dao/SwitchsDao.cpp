#include "Dao/SwitchsDao.h"

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"

SwitchsDao* SwitchsDao::getInstance() {
  static SwitchsDao* instance = new SwitchsDao();
  return instance;
}

bool SwitchsDao::findOpenList(int id, bool warn) {
  if (JniService::getConfigParam(std::to_string(id)) == "1")
    return true;
  if (warn)
    findwarming("");
  return false;
}

int SwitchsDao::findOpenListValue(int id) {
  const int value = PropertiesService::toInt(JniService::getConfigParam(std::to_string(id)));
  return value == -1 ? 0 : value;
}

void SwitchsDao::findwarming(const std::string& text) {
  const std::string message =
      text + DictionaryDao::getInstance()->findInfoStringValue("SWITCHSMESSAGE");
  MessagePresenter::show(message);
}
