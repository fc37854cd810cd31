/*
 * Offers a dead character a revival and passes the player's choice to GameService together with
 * the request ticket. Loading fills the two goods cells and the price; entering the scene then
 * picks the timeline and the state of the video button, so the extra-time variant has to be set
 * before that. Buying, watching a video and closing each lead to a different GameService call on
 * the same ticket. The video answer may come after the dialog is gone, so its callbacks reach the
 * dialog only through a shared pointer that the destructor clears.
 */
#include "GameUI/Layer/Battle/ResurrectionDialog.h"

#include <string>

#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"

namespace {

// The analytics of the revivals.
constexpr int kVipRevivalEvent = 740000;
constexpr int kEndlessSpend = 820000;
constexpr int kEndlessRevivalEvent = 520000;
constexpr int kStageSpend = 810000;
constexpr int kStageRevivalEvent = 830000;
constexpr int kVideoAskedEvent = 210000;
constexpr int kVideoWatchedEvent = 210001;
constexpr int kVideoFailedEvent = 210002;

GameService* game() {
  return GameService::getInstance();
}

// Without a current stage the kind falls back to 0.
int crossType() {
  const CrossInfo* cross = game()->getCrossInfo();
  return cross ? cross->getCrossType() : 0;
}

void playClick() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

}  // namespace

// The keys repeat the node names of the screen file, so a node renamed there must be renamed here
// too.
const ResurrectionDialog::Members& ResurrectionDialog::members() {
  static const Members table = {{"healingNode", &ResurrectionDialog::healingNode_},
                                {"grenadeNode", &ResurrectionDialog::grenadeNode_},
                                {"buyControl", &ResurrectionDialog::buyControl_},
                                {"playControl", &ResurrectionDialog::playControl_},
                                {"closeNode", &ResurrectionDialog::closeNode_}};
  return table;
}

const ResurrectionDialog::Selectors& ResurrectionDialog::selectors() {
  static const Selectors table = {{"onClose", &ResurrectionDialog::onClose},
                                  {"onBuy", &ResurrectionDialog::onBuy},
                                  {"onPlay", &ResurrectionDialog::onPlay}};
  return table;
}

// The screen nests EveryDayRewardCell nodes, so that class's loader is handed over along with the
// dialog's own.
std::vector<ScreenLoaderPair> ResurrectionDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

// Clearing the shared slot makes a late video callback see null instead of a pointer to a
// destroyed dialog.
ResurrectionDialog::~ResurrectionDialog() {
  *videoTarget_ = nullptr;
}

EveryDayRewardCell* ResurrectionDialog::goodsCell(engine::Node* holder) {
  return holder ? dynamic_cast<EveryDayRewardCell*>(holder->getChildByTag(kCellTag)) : nullptr;
}

void ResurrectionDialog::fillCell(EveryDayRewardCell* cell, int goodsId) {
  const GoodsInfo* goods = GoodsDao::getInstance()->findById(goodsId);
  // An id of -1 marks a row that holds no goods, so it is refused like a null one and the cell is
  // left unfilled.
  if (!cell || !goods || goods->getId() == -1) {
    LOG_WARNING("the revival offer cannot show goods %d", goodsId);
    return;
  }
  cell->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(), goods->getLevel(),
                 kGoodsCount, goodsId);
}

void ResurrectionDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService::getInstance()->setLabelOutLine(buyControl_.get());
  fillCell(goodsCell(healingNode_.get()), GoodsDao::kBloodBag);
  fillCell(goodsCell(grenadeNode_.get()), GoodsDao::kGrenade);
  showPrice();
}

void ResurrectionDialog::showPrice() {
  auto* label = buyControl_
                    ? dynamic_cast<engine::Label*>(buyControl_->getChildByTag(kPriceLabelTag))
                    : nullptr;
  if (label)
    label->setString(std::to_string(game()->revivalPrice()));
}

void ResurrectionDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  playTimeline();
  checkVideoButton();
}

const char* ResurrectionDialog::timelineName() const {
  const bool video = PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0;
  if (timeVariant_)
    return video ? "tlBuy_time_Play" : "tlBuy_time";
  return video ? "tlBuy_Play" : "tlBuy";
}

void ResurrectionDialog::playTimeline() {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(timelineName());
}

// This only takes the button away or greys it; it does not restore a button changed by an earlier
// call.
void ResurrectionDialog::checkVideoButton() {
  if (!playControl_)
    return;
  if (JniService::isTodayVideoOver()) {
    playControl_->setVisible(false);
    return;
  }
  if (crossType() != CROSS_TYPE_ENDLESS && game()->getReLiveFreeTime() > 0) {
    playControl_->setEnabled(false);
    UiService::getInstance()->setNodeToGray(playControl_.get(), false);
  }
}

void ResurrectionDialog::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  playClick();
  // Read before paying, because each diamond revival raises the next price: after two of them this
  // one costs three times kRevivalPrice, while asking after the payment would report four times.
  const int price = game()->revivalPrice();
  switch (game()->payRevival(request_)) {
    case GameService::RevivalPayment::kRevived:
      reportRevival(price);
      removeSelf();
      return;
    case GameService::RevivalPayment::kTooFewDiamonds:
      openDiamondMall();
      return;
    case GameService::RevivalPayment::kRefused:
      MessagePresenter::show(
          LanguageService::getInstance()->getInternationString("RESURGENCE_NOT_SAVED"));
      return;
    // The controller no longer takes an answer to this request, so the offer goes without a
    // report.
    case GameService::RevivalPayment::kClosed:
      removeSelf();
      return;
  }
}

// The stage kind picks the event numbers; anything other than a VIP boss or an endless run is
// reported as an ordinary stage.
void ResurrectionDialog::reportRevival(int price) {
  const std::string text = std::to_string(price);
  const int kind = crossType();
  if (kind == CROSS_TYPE_VIP_BOSS) {
    JniService::onEventOneByOne(kVipRevivalEvent, "vip_resurgence", text, "", "");
  } else if (kind == CROSS_TYPE_ENDLESS) {
    JniService::onEventDiamondByCost(kEndlessSpend, price);
    JniService::onEventOneByOne(kEndlessRevivalEvent, "endless_resurgence", text, "", "");
  } else {
    JniService::onEventDiamondByCost(kStageSpend, price);
    JniService::onEventOneByOne(kStageRevivalEvent, "cross_resurgence", "0", "", "");
  }
}

void ResurrectionDialog::openDiamondMall() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  if (codeType == 3 || codeType == 6)
    return;
  MallDialog::showMallDialog(MALL_DIAMOND, nullptr, {}, false);
}

void ResurrectionDialog::onPlay(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  // The guard stays on while the video runs. Closing goes through the same guard, so neither
  // button works again until a failure or a refusal releases it.
  if (!beginClick())
    return;
  JniService::onEventOneByOne(kVideoAskedEvent, "video", "0", "", "");
  // The callbacks capture copies and not this, since the dialog may be destroyed before the video
  // ends.
  std::shared_ptr<ResurrectionDialog*> target = videoTarget_;
  const BattlePurchases::Ticket request = request_;
  const bool asked = JniService::playVideo(
      [target, request] {
        JniService::onEventOneByOne(kVideoWatchedEvent, "", "", "", "");
        // Revives only while the request is open in its battle.
        static_cast<void>(game()->reviveByVideo(request));
        // The revival above goes ahead without the dialog; only taking the offer off the screen
        // needs it alive.
        if (*target)
          (*target)->onVideoWatched();
      },
      [target] {
        JniService::onEventOneByOne(kVideoFailedEvent, "video", "0", "", "");
        if (*target)
          (*target)->onVideoFailed();
      });
  // A refused video (today's videos used up) runs neither callback: the button works again.
  if (!asked)
    setClickGuarded(false);
}

void ResurrectionDialog::onVideoWatched() {
  removeSelf();
}

// Lets the player try the video again or close the offer, both of which the guard was blocking.
void ResurrectionDialog::onVideoFailed() {
  setClickGuarded(false);
}

void ResurrectionDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  playClick();
  removeSelf();
  game()->declineRevival(request_);
}
