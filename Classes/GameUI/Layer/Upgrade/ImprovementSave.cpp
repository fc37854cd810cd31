#include "GameUI/Layer/Upgrade/ImprovementSave.h"

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Model/Data/PlayerProps.h"
#include "Service/DataBase/ImmediateWrites.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kBalanceKeys[] = {"money", "medal"};

}  // namespace

ImprovementSave::ImprovementSave(const std::vector<int>& goodsIds) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const char* key : kBalanceKeys)
    balances_.emplace_back(key, dictionary->findStringValue(key));
  GoodsDao* goods = GoodsDao::getInstance();
  for (int id : goodsIds) goodsCounts_.emplace_back(id, goods->getPlayerPropsNumById(id));
}

bool ImprovementSave::run(const char* what, const std::function<bool()>& step) const {
  bool saved = false;
  {
    const ImmediateWrites atOnce;
    SaveTransaction transaction;
    // A step that answers false is rolled back with the scope.
    saved = step() && transaction.commit();
  }
  if (saved)
    return true;
  LOG_ERROR("%s is not saved: nothing is spent", what);
  putBack();
  return false;
}

void ImprovementSave::putBack() const {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  for (const auto& [key, value] : balances_) {
    // A write that was refused kept its value already; only a rolled-back one is put back.
    if (dictionary->findStringValue(key) != value && !dictionary->setValue(value, key, true))
      LOG_ERROR("the balance %s could not be put back", key.c_str());
  }
  PlayerService::getInstance()->init();
  GoodsDao* goods = GoodsDao::getInstance();
  for (const auto& [id, count] : goodsCounts_) {
    // The file holds the count before the step; only the row in memory is put back.
    PlayerProps* row = goods->getPlayerPropsById(id);
    if (row && row->getNum() != count)
      row->setNum(count);
  }
}
