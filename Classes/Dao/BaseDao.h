// The base of every Dao: a singleton that holds the game's rules over the save and
// configuration tables and reads and writes records through DataBaseService and its record
// cache. A Dao class has a static `getInstance` that makes its one instance with `new` on the
// first call (running the constructor, which may read tables) and answers the same pointer ever
// after; the instance is never released. No state of its own here. GL thread only.
//
// The game's Daos, each a BaseDao under this name (each grows its rules as the features that
// need them are built): ActivityRewardDao, CrossDrawDao, CrossInfoDao, DayRewaedDao,
// DictionaryDao, DownloadResDao, GoodsDao, LuckDrawDao, MailDao, NoticeDao,
// OnLineRewordsInfoDao, PVPDao, PayInfoDao, PlayCrossDao, PlayerAchievementDao, PlayerDao,
// PlayerLoginDao, PlayerOlDao, PlayerPayDao, PlayerReturnTaskDao, PlayerRouletteDao,
// PlayerTaskDao, PlayerTreasureDao, RankDao, ReadyBuffInfoDao, ReadyInfoDao, StrengthenDao,
// SwitchsDao, UserSkinDao, VipDao, WeaponsDao, WingmanDao, WorldBossDao.
#pragma once

#include "engine/base/Ref.h"

class BaseDao : public engine::Ref {
 public:
  ~BaseDao() override;

 protected:
  BaseDao() = default;
};
