/*
 * Reads and writes the player's row, the purchase log and the notices through the database
 * service. `initPlayer` is the one method with state: it keeps the row in `player_` and starts the
 * online-time count once a run. The others pass straight through to a query or a write.
 */
#include "Dao/PlayerDao.h"

#include "Dao/PlayerOlDao.h"
#include "Model/Config/NoticeInfo.h"
#include "Model/Data/Player.h"
#include "Model/Data/PlayerPay.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/NoticeInfoFinder.h"
#include "Service/DataBase/Finders/PlayerFinder.h"
#include "Service/DataBase/Finders/PlayerPayFinder.h"
#include "engine/base/Log.h"

namespace {

[[nodiscard]] DataBaseService* database() {
  return DataBaseService::getInstance();
}

}  // namespace

PlayerDao* PlayerDao::getInstance() {
  static PlayerDao* instance = new PlayerDao();
  return instance;
}

PlayerDao::~PlayerDao() = default;

Player* PlayerDao::initPlayer() {
  const Lookup<Player> row = PlayerFinder::byId(kPlayerId);
  // A failed read must leave before the missing case, or a fresh row 1 would be written in place
  // of a player that merely could not be read.
  if (row.failed()) {
    // The database layer has logged why the save cannot be read.
    LOG_WARNING("the player row cannot be read");
    return nullptr;
  }
  Player* player = row.recordOrBlank();
  if (row.missing()) {
    player->setId(kPlayerId);
    if (!saveOrUpdate(player)) {
      LOG_ERROR("the missing player row cannot be written");
      return nullptr;
    }
  }
  // Set only after the read, and any insert, succeeded, so a failed call keeps the row held
  // before.
  player_ = player;
  // Reached only with a usable row, so a failed first call leaves the start of the count to a
  // later one.
  if (!onlineCountStarted_) {
    onlineCountStarted_ = true;
    PlayerOlDao::getInstance()->initOnLineTime();
  }
  return player;
}

bool PlayerDao::saveOrUpdate(Player* player) {
  return database()->saveOrUpdate(player, true, true);
}

bool PlayerDao::addPayLog(PlayerPay* pay) {
  return database()->saveByAutoIncrement(pay, true);
}

ModelArray PlayerDao::findPayLog() {
  return database()->findByPropetries(PlayerPay::CLAZZ, "SELECT * FROM PlayerPay ORDER BY id ASC",
                                      false);
}

PlayerPay* PlayerDao::findPayById(int payId) {
  return PlayerPayFinder::byPayId(payId).recordOrBlank();
}

NoticeInfo* PlayerDao::findNoice(int id) {
  return NoticeInfoFinder::byId(id, Cache::kSkip).recordOrBlank();
}

ModelArray PlayerDao::findAllNotice() {
  return database()->findByPropetries(NoticeInfo::CLAZZ, "SELECT * FROM NoticeInfo ORDER BY id ASC",
                                      false);
}
