// The soak's economy account: changes made by the rules that grant or spend leave it agreeing
// with the game; a balance or a goods count changed any other way is named.
#include "EconomyLedger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Model/Data/PlayerProps.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

class EconomyLedgerTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  PlayerService* player = PlayerService::getInstance();
  GoodsDao* goods = GoodsDao::getInstance();
};

TEST_F(EconomyLedgerTest, ChangesMadeByTheRulesAgreeWithTheAccount) {
  EconomyLedger ledger;
  ASSERT_TRUE(player->addMoney(250, true));
  ASSERT_TRUE(player->addDiamond(-30, true));
  ASSERT_TRUE(player->addMoney(40, false));  // queued for the next commit, as in a battle
  ASSERT_TRUE(goods->changePlayerProps(GoodsDao::kGrenade, 3, true).saved);
  ASSERT_TRUE(goods->changePlayerProps(GoodsDao::kFirstStone, 2, false).saved);  // a new row
  goods->setPlayerProps(GoodsDao::kBloodBag, -1, true);
  static_cast<void>(goods->getTheRestOfTheDefenseValue(5));
  player->init();  // balances reloaded from the save
  EXPECT_EQ(ledger.unexplainedChange(), "");
}

TEST_F(EconomyLedgerTest, AChangeNoRuleMadeIsNamed) {
  // Each change comes with the way back, so that the next case starts from an agreeing game.
  struct Case {
    const char* name;
    std::function<void(int)> change;  // called with +1, then with -1 to undo it
    const char* named;
  };
  const Case cases[] = {
      {"gold set in memory", [&](int sign) { player->setMoney(player->getMoney() + sign); },
       "the gold balance is "},
      {"diamonds set in memory", [&](int sign) { player->setDiamond(player->getDiamond() - sign); },
       "the diamond balance is "},
      {"gold written to the save beside the rule",
       [&](int sign) {
         const int saved = PlayerService::getMoneyByDatabase();
         ASSERT_TRUE(DictionaryDao::getInstance()->setValue(saved + 9 * sign, "money", true));
       },
       "the gold the save holds is "},
      {"a held goods row raised without being written",
       [&](int sign) {
         PlayerProps* row = goods->getPlayerProps(GoodsDao::kGrenade);
         ASSERT_NE(row, nullptr);
         row->setNum(row->getNum() + 7 * sign);
       },
       "the count of goods 3 is "},
  };
  ASSERT_TRUE(goods->changePlayerProps(GoodsDao::kGrenade, 10, true).saved);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      EconomyLedger ledger;
      c.change(+1);
      EXPECT_EQ(ledger.unexplainedChange().rfind(c.named, 0), 0u) << ledger.unexplainedChange();
    }
    c.change(-1);
    EXPECT_EQ(EconomyLedger().unexplainedChange(), "");
  }
}

}  // namespace
