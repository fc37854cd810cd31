// The rules over the player's wingmen: the save table "Wingman" (at most one row per wingman
// kind, at the kind's owned quality step, with its level 0 to 5; kind = WingmanInfo id / 10,
// step = id % 10), the per-kind list the wingman screens show, the trait texts (WingmanTraits)
// and the tests behind the buy, level-up and quality-up buttons and their red dots
// (WingmanRules).
//
// The per-kind list: one entry per kind name (rows of one "name" are the steps of one kind),
// the owned step or else the kind's first step in table order, walked in byte order of the
// names and ordered: owned; not owned and on sale, where each id from 320 to 329 goes to the
// front as it is met; price below -100; price -1; price -2. It is built on first use and again
// after every wingman grant (`updataAllKindOfWingman`); the Dao holds it with one reference.
//
// State: the list, the red-dot table (kind -> flag, true for every configured kind at
// creation) and the buy-tip flag (true at creation). Singleton made on first use, never
// released. GL thread only.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class Wingman;
class WingmanInfo;

class WingmanDao : public BaseDao {
 public:
  [[nodiscard]] static WingmanDao* getInstance();

  // Owned rows ----------------------------------------------------------------------------
  // The owned rows in ascending WingmanInfo id, read without the cache.
  ModelArray findAll();
  // The owned row of exactly that step (the last one found), or null.
  [[nodiscard]] Wingman* findEquieWingman(int wingmanInfoId);
  // The first owned row (in findAll order) of the kind of the goods id, or null.
  [[nodiscard]] Wingman* isOwnThisKindOfWingman(int goodsId);
  // The position of that step among the owned rows (findAll order), or -1.
  int findWingmanId(int wingmanInfoId);
  // The save row id of the owned row of that step; 0 when none.
  int findWingmanInfo_id(int wingmanInfoId);
  [[nodiscard]] bool isOwnSomeWingman();

  // Configuration -------------------------------------------------------------------------
  // The `WingmanInfo` of that id (cached); a record with id -1 when missing.
  [[nodiscard]] WingmanInfo* findWingmanData(int id);
  // The quality step of a wingman id.
  static int findLevelWingman(int id);

  // The per-kind list ---------------------------------------------------------------------
  const ModelArray& findAllKindOfWingman() const { return allKinds_; }
  void updataAllKindOfWingman();

  // Trait texts ---------------------------------------------------------------------------
  // One trait's text at a level (WingmanTraits::describe).
  std::string findWingmanDesc(int objCharacterInfoId, int level);
  // Appends the wingman's shown trait lines (WingmanTraits::appendLines).
  void findWingmanDesc(int wingmanId, std::vector<std::string>& lines, int level);

  // Button tests: for one wingman, or with null for any of the list (buy) or of the owned rows
  // (level-up, quality-up).
  [[nodiscard]] bool isWingmanCanBuy(const WingmanInfo* info);
  [[nodiscard]] bool isWingmanCanLevelUp(const WingmanInfo* info);
  [[nodiscard]] bool isWingmanCanQualityUp(const WingmanInfo* info);
  // True when every kind of the list is owned at level 5 and quality type above 4.
  [[nodiscard]] bool isAllWingmanLevelUpOver();

  // Red dots ------------------------------------------------------------------------------
  // Changes the flag of a kind already in the table; other kinds are ignored.
  void setShowTipsExceptBuy(int kind, bool show);
  // The flag of the wingman's kind; false for a kind not in the table.
  [[nodiscard]] bool isShowTipsExceptBuy(const WingmanInfo* info) const;
  // True when some owned wingman whose kind's flag is set can be levelled or raised now.
  [[nodiscard]] bool isShowWingmanTipsExceptBuy();

  [[nodiscard]] bool getIsBuyWingmanTipsShow() const { return buyTipsShow_; }
  void setIsBuyWingmanTipsShow(bool show) { buyTipsShow_ = show; }

 private:
  WingmanDao();

  // Calls the test for each owned row with the row's own step, until one passes.
  template <typename Test>
  [[nodiscard]] bool anyOwned(Test test);

  ModelArray allKinds_;
  std::unordered_map<int, bool> tipsByKind_;
  bool buyTipsShow_ = true;
};
