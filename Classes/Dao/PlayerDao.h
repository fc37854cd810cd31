// The player's row (the save table "Player", row 1), the purchase log (the save table
// "PlayerPay") and the lookups of the activity notices ("NoticeInfo").
//
// `initPlayer` reads row 1 through the record cache, writing a fresh row 1 first when the save
// has none, and holds it with one reference for the player service. The first `initPlayer` of a
// run also starts the day's online-time count (`PlayerOlDao::initOnLineTime`), so the time the
// game was closed is never counted as played. Later calls (the player service reads the row
// again after a refused write or a reopened save) leave the count running: restarting it there
// would drop the seconds played since its last count. Singleton made on first use, never
// released. GL thread only.
#pragma once

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"

class NoticeInfo;
class Player;
class PlayerPay;

class PlayerDao : public BaseDao {
 public:
  static constexpr int kPlayerId = 1;

  [[nodiscard]] static PlayerDao* getInstance();

  // Row 1, held here; null when the save cannot be read or the missing row cannot be written
  // (logged). The first one read in a run starts the online-time count.
  [[nodiscard]] Player* initPlayer();
  // Writes the row at once (inserted when its id has no row).
  [[nodiscard]] bool saveOrUpdate(Player* player);

  // Inserts a purchase into the log at once, with the id SQLite assigns.
  [[nodiscard]] bool addPayLog(PlayerPay* pay);
  // Every purchase of the log in ascending id, read without the cache.
  ModelArray findPayLog();
  // The purchase of that pay id (cached); a record with id -1 when missing.
  [[nodiscard]] PlayerPay* findPayById(int payId);

  // The notice of that id, read without the cache (the server's replies rewrite the table); a
  // record with id -1 when missing.
  [[nodiscard]] NoticeInfo* findNoice(int id);
  // Every notice in ascending id, read without the cache.
  ModelArray findAllNotice();

 private:
  PlayerDao() = default;
  ~PlayerDao() override;

  engine::RefPtr<Player> player_;
  bool onlineCountStarted_ = false;
};
