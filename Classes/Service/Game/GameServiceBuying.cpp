// Buying in battle: the buy prompts of the blood bags and the grenades, what their payments
// grant, the first-purchase grenade pack and the power-up popup (see GameService.h).
#include "Dao/GoodsDao.h"
#include "Dao/RankDao.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/BattleOutcomePresenter.h"
#include "Service/Game/GameService.h"
#include "Service/Game/PlayerService.h"
#include "engine/base/Log.h"

namespace {

using Kind = BattlePurchases::Kind;

// Returns null after a log note when no presenter is registered, so callers test the result before
// opening a prompt or popup.
[[nodiscard]] BattleOutcomePresenter* outcomeScreens() {
  BattleOutcomePresenter* screens = BattleOutcomePresenter::registered();
  if (!screens)
    LOG_NOTE("battle: no screen shows the battle's prompts and popups");
  return screens;
}

[[nodiscard]] int property(const char* key) {
  return PropertiesService::getInstance()->getIntDataForKey(key);
}

}  // namespace

BattlePurchases::Ticket GameService::bookPurchase(BattlePurchases::Kind kind) {
  return battle_->purchases.book(kind);
}

// True means the ticket still stood for an open purchase, and the callers grant goods only on
// true.
bool GameService::settlePurchase(const BattlePurchases::Ticket& ticket) {
  return battle_->purchases.settle(ticket);
}

void GameService::withdrawPurchase(const BattlePurchases::Ticket& ticket) {
  battle_->purchases.withdraw(ticket);
}

void GameService::buyHPCancle() {
  setPause(true, true);
  BattleOutcomePresenter* screens = outcomeScreens();
  if (!screens)
    return;
  // Booked only once a presenter is found, so no purchase is left open without a prompt to answer
  // it. Both callbacks copy the ticket: the paying one settles it, the other withdraws it.
  const BattlePurchases::Ticket ticket = bookPurchase(Kind::kBloodBags);
  screens->openBuyPrompt(
      BattleOutcomePresenter::kBuyBloodBags, kPromptCount, kPromptPrice,
      [ticket](int count) {
        GameService* game = GameService::getInstance();
        // Settling comes before granting: if the ticket is refused, no bags are added and the
        // pause is not lifted here.
        if (game->settlePurchase(ticket))
          game->buyBloodBagCallBack(count);
      },
      [ticket] { GameService::getInstance()->withdrawPurchase(ticket); });
}

// Follows the same steps as the blood bag prompt but books under Kind::kGrenades, the kind
// buyFristSure looks up, so the first-purchase pack can answer this prompt too.
void GameService::buyGreandeCancle() {
  setPause(true, true);
  BattleOutcomePresenter* screens = outcomeScreens();
  if (!screens)
    return;
  const BattlePurchases::Ticket ticket = bookPurchase(Kind::kGrenades);
  screens->openBuyPrompt(
      BattleOutcomePresenter::kBuyGrenades, kPromptCount, kPromptPrice,
      [ticket](int count) {
        GameService* game = GameService::getInstance();
        if (game->settlePurchase(ticket))
          game->buyGradeCallBack(count);
      },
      [ticket] { GameService::getInstance()->withdrawPurchase(ticket); });
}

// The bags are added before addHp runs, so the heal is tried with the new stock already counted.
void GameService::buyBloodBagCallBack(int count) {
  static_cast<void>(GoodsDao::getInstance()->addGoods(GoodsDao::kBloodBag, count, false));
  setPause(false, true);
  // The bag bought first heals at once; whether it could is the character's state.
  static_cast<void>(addHp(nullptr));
}

void GameService::buyGradeCallBack(int count) {
  static_cast<void>(GoodsDao::getInstance()->addGoods(GoodsDao::kGrenade, count, false));
  setPause(false, true);
}

void GameService::buyBigSkillCallBack(int count) {
  static_cast<void>(GoodsDao::getInstance()->addGoods(GoodsDao::kBigSkill, count, false));
  setPause(false, true);
}

// Adds no goods itself. The counters are refreshed last, after the heal has been tried.
void GameService::buyHPSure() {
  setPause(false, true);
  static_cast<void>(addHp(nullptr));  // as after the bag's purchase
  updateLayer();
}

void GameService::buyGreandeSure() {
  updateLayer();
}

void GameService::buyFristSure() {
  // The pack's caller passes no ticket, so the open grenade purchase is looked up by kind.
  // Settling it here also uses up the ticket that the prompt's own callback holds, so the two
  // cannot both grant.
  const BattlePurchases::Ticket ticket = battle_->purchases.openOf(Kind::kGrenades);
  if (!settlePurchase(ticket)) {
    LOG_NOTE("battle: the first-purchase pack answers no open grenade prompt; nothing granted");
    return;
  }
  setPause(false, true);
  // Any nonzero value of the property selects the big count; zero selects the ordinary one.
  const int count = property("grenade_20") != 0 ? kFirstPackBigCount : kFirstPackCount;
  static_cast<void>(GoodsDao::getInstance()->addGoods(GoodsDao::kGrenade, count, false));
  if (property("grenade_repetition") != 0)
    PlayerService::getInstance()->setIsBuy(true);
}

void GameService::buyFristCancel() {
  setPause(false, true);
}

// Without force the popup opens only when the player's power is strictly above the rank score: 500
// against 500 gives null, 501 against 500 goes on. Null can also mean that no presenter is
// registered, so it does not tell the caller which case applied.
engine::Node* GameService::addZhanLi(int dialogKind, bool force) {
  if (!force &&
      PlayerService::getInstance()->getPower(false) <= RankDao::getInstance()->findMyRankScore())
    return nullptr;
  BattleOutcomePresenter* screens = outcomeScreens();
  return screens ? screens->openPowerUpPopup(dialogKind) : nullptr;
}
