// The loss of a battle: the character's death, the revival offer's answers and the lost stage
// (see GameService.h).
#include <algorithm>
#include <cstdlib>
#include <map>

#include "Dao/GoodsDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/RankDao.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/ImmediateWrites.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/BattleOutcomePresenter.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kHideHitOverlay = -1;
// A diamond revival grants two of each.
constexpr int kRevivalGoodsCount = 2;
constexpr int kRevivalAchievement = 16;
// A revival on a gust stage this close to its target offers extra time.
constexpr int kTimeVariantMargin = 2;
// Stage kinds above this count their diamond revivals.
constexpr int kCountedRevivalsAbove = 99;

int crossTypeOf(const CrossInfo* cross) {
  return cross ? cross->getCrossType() : 0;
}

[[nodiscard]] bool granted(const std::map<int, int>& credited, int goodsId) {
  const auto found = credited.find(goodsId);
  return found != credited.end() && found->second == kRevivalGoodsCount;
}

}  // namespace

void GameService::showResurrectionDialog() {
  if (!getUserRole())
    return;
  // One death, one offer: the stage's loss rule and the death itself may both ask, and a second
  // offer would sell a second revival for the same death.
  if (battle_->purchases.openOf(BattlePurchases::Kind::kRevival).isOpen()) {
    LOG_NOTE("battle: a revival offer is already open");
    return;
  }
  giveBackOverrunTarget();
  setPause(true, true);
  const CrossInfo* cross = getCrossInfo();
  const int crossType = crossTypeOf(cross);
  const bool offered = crossType != CROSS_TYPE_PVP &&
                       (crossType != CROSS_TYPE_ENDLESS || getReLiveTime() < kEndlessRevivals);
  if (!offered) {
    lose();
    return;
  }
  const bool timeVariant =
      crossType == CROSS_TYPE_GUST &&
      std::abs(cross->getTargetNum() - getTargetNowSize()) < kTimeVariantMargin;
  const BattlePurchases::Ticket ticket = bookPurchase(BattlePurchases::Kind::kRevival);
  if (BattleOutcomePresenter* screens = BattleOutcomePresenter::registered())
    screens->openRevivalOffer(ticket, timeVariant);
  else
    LOG_NOTE("battle: the character died; no screen shows the revival offer");
  engine::log("battle: the character died; a revival costs %d diamonds", revivalPrice());
}

int GameService::revivalPrice() const {
  return getReLiveTime() * kRevivalPrice + kRevivalPrice;
}

bool GameService::chargeRevival(int price) {
  bool saved = false;
  {
    // Written at once, whatever the battle queues: the charge and the goods it pays for reach
    // the file together or not at all.
    const ImmediateWrites atOnce;
    SaveTransaction step;
    GoodsDao* goods = GoodsDao::getInstance();
    saved = PlayerService::getInstance()->addDiamond(-price, true) &&
            granted(goods->addGoods(GoodsDao::kBloodBag, kRevivalGoodsCount, false),
                    GoodsDao::kBloodBag) &&
            granted(goods->addGoods(GoodsDao::kGrenade, kRevivalGoodsCount, false),
                    GoodsDao::kGrenade) &&
            step.commit();
  }
  if (!saved) {
    LOG_ERROR("the revival for %d diamonds is not saved: nothing is taken or granted", price);
    // The balances in memory follow the file again.
    PlayerService::getInstance()->init();
  }
  return saved;
}

GameService::RevivalPayment GameService::payRevival(const BattlePurchases::Ticket& ticket) {
  if (!getUserRole() || !battle_->purchases.isOpen(ticket))
    return RevivalPayment::kClosed;
  const int price = revivalPrice();
  if (!PlayerService::getInstance()->isMoreDiamond(-price, true))
    return RevivalPayment::kTooFewDiamonds;
  if (!chargeRevival(price))
    return RevivalPayment::kRefused;
  // Open, as checked above: the answer is this one.
  static_cast<void>(settlePurchase(ticket));
  PlayerAchievementDao::getInstance()->checkAchievement(kRevivalAchievement, true);
  reLive(0);
  if (crossTypeOf(getCrossInfo()) > kCountedRevivalsAbove)
    setReLiveTime(std::min(getReLiveTime() + 1, kEndlessRevivals));
  engine::log("battle: revived for %d diamonds", price);
  return RevivalPayment::kRevived;
}

bool GameService::reviveByVideo(const BattlePurchases::Ticket& ticket) {
  if (!getUserRole() || !settlePurchase(ticket))
    return false;
  reLive(0);
  setReLiveFreeTime(getReLiveFreeTime() + 1);
  engine::log("battle: revived by a video");
  return true;
}

void GameService::declineRevival(const BattlePurchases::Ticket& ticket) {
  if (settlePurchase(ticket))
    lose();
}

void GameService::lose() {
  BattleState& battle = *battle_;
  BattleRole* role = getUserRole();
  if (!role)
    return;
  battle.purchases.closeAll();
  battle.sections.forgetReturn();
  setPause(true, true);
  battle.world.getUserRole()->setVisible(false);
  role->destroy(false);
  battle.world.clearTextsAndProps();
  runHitAction(kHideHitOverlay);
  const CrossInfo* cross = getCrossInfo();
  const int crossType = crossTypeOf(cross);
  BattleOutcomePresenter* screens = BattleOutcomePresenter::registered();
  engine::Node* screen = battle.screenLinks.getScreenLayer();
  if (!screens)
    LOG_NOTE("battle: lost; no screen shows the result");
  if (crossType == CROSS_TYPE_ENDLESS) {
    keepEndlessBest();
    if (screens)
      screens->openEndlessResult(screen);
    battle.sections.setEndlessInfo(nullptr);
  } else {
    // A VIP challenge and PVP cannot be tried again from here.
    const bool retry = crossType != CROSS_TYPE_VIP_BOSS && crossType != CROSS_TYPE_PVP;
    if (screens)
      screens->openFailDialog(screen, retry);
    if (retry && cross)
      JniService::onEventCross(JniService::kCrossLost, cross->getId());
  }
  engine::log("battle: lost");
}

void GameService::keepEndlessBest() const {
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  if (!mine || mine->getId() == -1) {
    LOG_WARNING("the player's rank row cannot be read; the endless run's level is not kept");
    return;
  }
  mine->setEndlessNum(std::max(mine->getEndlessNum(), getEndlessNum()));
  if (!DataBaseService::getInstance()->saveOrUpdate(mine, true, true))
    LOG_ERROR("the endless run's best level %d is not saved", mine->getEndlessNum());
}

void GameService::countDown() {
  battle_->world.killEnemies();
  if (BattleScreen* screen = getBattleScreen())
    screen->addCountDown();
}
