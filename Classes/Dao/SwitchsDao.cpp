/*
 * Reads feature switches by id and shows a warning for a closed one. The online-parameter methods
 * all build on findOpenListString, which turns a missing row into the text "-1";
 * getSwitchValueById goes to the table by itself.
 */
#include "Dao/SwitchsDao.h"

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Service/DataBase/Finders/SwitchsInfoFinder.h"
#include "engine/base/NumberText.h"

namespace {

// The online parameter of a switch without a row.
constexpr int kMissingSwitch = -1;

// A number beyond the int range ends at the nearest limit instead of overflowing.
int integerOf(const std::string& text) {
  return engine::clampToInt(engine::parseLeadingInteger(text));
}

}  // namespace

SwitchsDao* SwitchsDao::getInstance() {
  static SwitchsDao* instance = new SwitchsDao();
  return instance;
}

int SwitchsDao::getSwitchValueById(int id) {
  const SwitchsInfo* row = SwitchsInfoFinder::byId(id, Cache::kSkip).record();
  if (!row)
    return 0;
  return integerOf(row->getSwitchs());
}

bool SwitchsDao::findOpenList(int id, bool warn) {
  // Compares the text itself, so a value such as "2" counts as closed.
  if (findOpenListString(id) == "1")
    return true;
  if (warn)
    findwarming("");
  return false;
}

int SwitchsDao::findOpenListValue(int id) {
  const int value = integerOf(findOpenListString(id));
  // A row whose own text reads -1 cannot be told from a missing one and also answers 0.
  return value == kMissingSwitch ? 0 : value;
}

std::string SwitchsDao::findOpenListString(int id) {
  const SwitchsInfo* row = SwitchsInfoFinder::byId(id).record();
  if (!row)
    return std::to_string(kMissingSwitch);
  return row->getSwitchs();
}

void SwitchsDao::findwarming(const std::string& text) {
  const std::string message =
      text + DictionaryDao::getInstance()->findInfoStringValue("SWITCHSMESSAGE");
  MessagePresenter::show(message);
}
