/*
 * Keeps the cached gold and diamond balances in step with the save and raises the VIP total. A
 * change is computed first, then written, and only after the write is accepted does it reach the
 * cache, analytics, the economy watch and the screens. Spend checks read the cache alone, so init
 * must have loaded it, which getInstance sees to. VIP levels are not cached but looked up again
 * around each purchase.
 */
#include "Service/Game/PlayerService.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "Dao/DictionaryDao.h"
#include "Dao/EconomyWatch.h"
#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/PlayerDao.h"
#include "Dao/RankDao.h"
#include "Dao/VipDao.h"
#include "Model/Config/VipInfo.h"
#include "Model/Data/Player.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/VipUpPresenter.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kGoldAchievement = 14;
constexpr int kDiamondAchievement = 15;

[[nodiscard]] DictionaryDao* dictionary() {
  return DictionaryDao::getInstance();
}

// The analytics of a change of goods 1 or 2: a gain or a loss event with the amount changed.
void reportChange(int amount, int gainEvent, int lossEvent, const char* goodsText) {
  // A change of zero reports nothing, and a loss is sent as a positive number under its own event.
  if (amount > 0) {
    JniService::onEventNum(gainEvent, amount, "get_goods", goodsText, "", "");
  } else if (amount < 0) {
    JniService::onEventNum(lossEvent, -amount, "get_goods", goodsText, "", "");
  }
}

// A stored amount after a change, summed in 64 bits so that no change wraps it: at least 0 and
// at most the cap of the balances, which a sum beyond it stores (logged).
int changedAmount(int stored, std::int64_t change, const char* what) {
  // The 64-bit operand widens the whole addition: 2147483647 + 1 gives 2147483648 here, which the
  // next test caps.
  const std::int64_t sum = stored + change;
  if (sum > PlayerService::kMaxBalance) {
    LOG_WARNING("the %s %d + %lld is above its cap: it becomes %d", what, stored,
                static_cast<long long>(change), PlayerService::kMaxBalance);
    return PlayerService::kMaxBalance;
  }
  // A loss larger than the stored amount ends at 0: 30 with a change of -50 stores 0, not -20.
  return static_cast<int>(std::max<std::int64_t>(0, sum));
}

// The diamond spend tally ("cost_diamond") after a spend (a negative amount).
int tallyAfterSpend(int amount) {
  // The amount is widened before its sign is turned, so even the lowest int can be negated. A
  // spend of -30 on a tally of 100 gives 130.
  return changedAmount(dictionary()->findIntValue("cost_diamond"), -std::int64_t{amount},
                       "diamond spend tally");
}

void postCurrencyChanged() {
  engine::NotificationCenter::getInstance()->postNotification("update_diamond_gold");
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
}

}  // namespace

PlayerService* PlayerService::getInstance() {
  // The initialiser runs once and loads the balances before any caller gets the pointer. Nothing
  // that init calls may ask for this instance, because re-entering a static's initialiser is
  // undefined.
  static PlayerService* instance = [] {
    auto* service = new PlayerService();
    service->init();
    return service;
  }();
  return instance;
}

// Replaces the cached balances with the saved ones, so a value set only through setMoney or
// setDiamond is lost here.
void PlayerService::init() {
  setPlayer(PlayerDao::getInstance()->initPlayer());
  money_ = getMoneyByDatabase();
  diamond_ = getDiamondByDatabase();
  EconomyWatch::balanceSet(EconomyWatch::Balance::GOLD, money_);
  EconomyWatch::balanceSet(EconomyWatch::Balance::DIAMONDS, diamond_);
  buyDeleteAdvert_ = dictionary()->findIntValue("DELETE_ADVERT") == 1;
}

void PlayerService::setPlayer(Player* player) {
  player_ = player;
}

bool PlayerService::battleRunsUnpaused() {
  GameService* game = GameService::getInstance();
  return game->getGameing() && !game->getPause();
}

bool PlayerService::addMoney(const int& amount, bool now) {
  const int balance = changedAmount(money_, amount, "gold balance");
  // Written at once, or with the next commit during a battle or a tutorial step. A balance the
  // file refused is not taken: nothing reports, shows or later saves gold that was not written.
  if (!dictionary()->setValue(balance, "money", now)) {
    LOG_ERROR("the gold balance %d is not saved; it stays %d", balance, money_);
    return false;
  }
  reportChange(amount, analytics_event::kGoldGained, analytics_event::kGoldLost, "1");
  money_ = balance;
  EconomyWatch::balanceSet(EconomyWatch::Balance::GOLD, money_);
  // While a battle runs unpaused, the balance is taken but the notifications and the achievement
  // check are skipped. The answer is still true, since it speaks only of the write.
  if (!battleRunsUnpaused()) {
    postCurrencyChanged();
    if (amount > 0)
      PlayerAchievementDao::getInstance()->checkAchievement(kGoldAchievement, true);
  }
  return true;
}

bool PlayerService::addDiamond(int amount, bool now) {
  const int balance = changedAmount(diamond_, amount, "diamond balance");
  // The cache still holds the old balance during this call, so a refusal needs nothing undone in
  // memory.
  if (!saveDiamonds(balance, amount, now)) {
    LOG_ERROR("the diamond balance %d is not saved; it stays %d", balance, diamond_);
    return false;
  }
  reportChange(amount, analytics_event::kDiamondsGained, analytics_event::kDiamondsLost, "2");
  diamond_ = balance;
  EconomyWatch::balanceSet(EconomyWatch::Balance::DIAMONDS, diamond_);
  if (!battleRunsUnpaused()) {
    postCurrencyChanged();
    if (amount > 0)
      PlayerAchievementDao::getInstance()->checkAchievement(kDiamondAchievement, true);
  }
  return true;
}

// Touches neither the save nor analytics, and posts no notification; a caller that needs the
// screens refreshed must see to that itself.
void PlayerService::putBackDiamond(int diamond) {
  diamond_ = diamond;
  EconomyWatch::balanceSet(EconomyWatch::Balance::DIAMONDS, diamond_);
}

bool PlayerService::saveDiamonds(int balance, int amount, bool now) {
  // The spend tally is written with the balance, in one transaction when written at once, so
  // the two never disagree in the file.
  std::optional<SaveTransaction> together;
  // With a queued write there is no transaction here, and both values wait for the next commit.
  if (now)
    together.emplace();
  if (!dictionary()->setValue(balance, "medal", now))
    return false;
  // Only a spend touches the tally. A refusal returns before the commit, so the balance written
  // above is not committed by this transaction.
  if (amount < 0 && !dictionary()->setValue(tallyAfterSpend(amount), "cost_diamond", now))
    return false;
  // Without a transaction the accepted writes are enough; with one, the commit decides the answer.
  return !together || together->commit();
}

bool PlayerService::isThereEnoughMoney(int amount, bool message) {
  // The sign is ignored here, unlike in isMoreDiamond: with 30 held, both 50 and -50 are refused.
  if (money_ >= std::abs(amount))
    return true;
  if (message)
    MessagePresenter::show(dictionary()->findInfoStringValue("NEEDMONEY"));
  return false;
}

bool PlayerService::isMoreDiamond(int amount, bool message) {
  // An amount of 50 passes whatever is held, while -50 needs at least 50 diamonds.
  if (amount >= 0 || diamond_ >= -amount)
    return true;
  if (message)
    MessagePresenter::show(dictionary()->findInfoStringValue("NEEDMEDAL"));
  return false;
}

bool PlayerService::isMoreStrengthenStone(int goodsId, int n) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId) >= std::abs(n);
}

bool PlayerService::isThereEnoughSkinSpirit(int, int, bool) {
  return false;
}

int PlayerService::getMoneyByDatabase() {
  return dictionary()->findIntValue("money");
}

int PlayerService::getDiamondByDatabase() {
  return dictionary()->findIntValue("medal");
}

bool PlayerService::saveMoneyToDatabase(bool now) {
  // Writes the cache as it stands, which is how a value given to setMoney reaches the save.
  if (dictionary()->setValue(money_, "money", now))
    return true;
  LOG_ERROR("the gold balance %d is not saved", money_);
  return false;
}

bool PlayerService::storeNow(const std::string& key, int value) {
  if (dictionary()->setValue(value, key, true))
    return true;
  LOG_ERROR("the save key %s = %d is not written", key.c_str(), value);
  return false;
}

int PlayerService::currentVipLevel() {
  VipDao* vip = VipDao::getInstance();
  // The lookup can give no row, and that counts as level 0, so a first rise still compares
  // correctly.
  const VipInfo* row = vip->findByLvL(vip->findMyVipLevel());
  return row ? row->getVipLvL() : 0;
}

bool PlayerService::addBuyMeal(float amount) {
  // The level must be read before the new total is written, or the comparison below would find no
  // rise.
  const int before = currentVipLevel();
  // Summed in double precision and kept within the float range the save stores.
  const double total = static_cast<double>(dictionary()->findFloatValue("BuyCount")) + amount;
  if (!dictionary()->setValue(engine::clampToFloat(total), "BuyCount", true)) {
    LOG_ERROR("the VIP total %.2f is not saved", total);
    return false;
  }
  // A failure here is only logged: the total is already saved, so the purchase counts and the
  // answer stays true.
  if (!RankDao::getInstance()->updateVipLvl())
    LOG_ERROR("the leaderboard's VIP level is not brought up to date");
  const int after = currentVipLevel();
  // An amount that leaves the level unchanged, or lowers it, celebrates nothing, but the
  // notifications below still go out.
  if (after > before)
    celebrateVipRise(before, after);
  engine::NotificationCenter::getInstance()->postNotification("update_vip_level");
  engine::NotificationCenter::getInstance()->postNotification("check_tips");
  return true;
}

void PlayerService::celebrateVipRise(int before, int after) {
  // One renewal is made for each level gained: going from 2 to 5 runs three times, and a failure
  // is logged as level 3, 4 or 5 without stopping the rest.
  for (int level = before; level < after; ++level) {
    if (!VipDao::getInstance()->upVipAddDekaron())
      LOG_ERROR("the VIP-boss challenges of VIP level %d are not renewed", level + 1);
  }
  // Outside the loop, so a jump over several levels shows one popup and reports only the level
  // reached.
  VipUpPresenter::show();
  JniService::onEventOneByOne(analytics_event::kVipLevel, "vip_level", std::to_string(after), "",
                              "");
}
