/*
 * Builds and runs the page of a single gift offer: createInstance reads the layer file,
 * onNodeLoaded prepares the bound nodes, and initWithInfo then fills them with text, pictures,
 * goods and price. Entering the scene starts the timeline of the pack type and, for timed packs, a
 * countdown in remaining_ that ends in the buy callback without a purchase. Purchases go through
 * the base class's onBuy, straight from the buy button or after a watched video. Video and
 * purchase share the click guard, so a press is ignored while either holds it.
 */
#include "GameUI/Layer/GiftPackage/OnePackage.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "GameUI/Layer/GiftPackage/GiftPrices.h"
#include "Model/Config/GiftBagInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneFactory.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kBlackLayout = 1;
// The last id treated as a gun: 200 is still a gun, 201 is a knife.
constexpr int kLastGunId = 200;
// Event ids for the three stages of a video: asked for, watched, failed.
constexpr int kVideoAsked = 213000;
constexpr int kVideoWatched = 213001;
constexpr int kVideoFailed = 213002;

[[nodiscard]] bool propertyOn(const char* key) {
  return PropertiesService::getInstance()->getIntDataForKey(key) != 0;
}

void reportVideo(int event) {
  JniService::onEventOneByOne(event, "video", "0", "", "");
}

}  // namespace

const OnePackage::Members& OnePackage::members() {
  // Built once, on the first call. The names on the left must stay equal to the node names in the
  // layer file.
  static const Members table = {
      {"propCCB1", &OnePackage::propCCB1_},          {"propCCB2", &OnePackage::propCCB2_},
      {"propCCB3", &OnePackage::propCCB3_},          {"detailsLabel", &OnePackage::detailsLabel_},
      {"timeLabel", &OnePackage::timeLabel_},        {"timeLabel2", &OnePackage::timeLabel2_},
      {"priceLabel", &OnePackage::priceLabel_},      {"priceLabel1", &OnePackage::priceLabel1_},
      {"priceLabel2", &OnePackage::priceLabel2_},    {"priceNode", &OnePackage::priceNode_},
      {"propNode", &OnePackage::propNode_},          {"priceBaseNode", &OnePackage::priceBaseNode_},
      {"particleFX", &OnePackage::particleFX_},      {"buyControl", &OnePackage::buyControl_},
      {"pictureSprite", &OnePackage::pictureSprite_}};
  return table;
}

const OnePackage::Selectors& OnePackage::selectors() {
  static const Selectors table = {{"onBuy", &OnePackage::onBuyPressed},
                                  {"onPlay", &OnePackage::onPlay}};
  return table;
}

std::vector<ScreenLoaderPair> OnePackage::screenLoaders() {
  // The cell loader is needed because the layer file contains the three reward cells as nodes of
  // their own class.
  return {ownLoader(),
          {EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()}};
}

OnePackage* OnePackage::createInstance(TriggerGiftBagInfo* offer, int packType) {
  const bool black = UiService::getInstance()->getGiftPackageType() == kBlackLayout;
  const std::string file = std::string(kFileName) + (black ? "_black" : "");
  // The cast gives null for a missing layer as well as for a root of another class, so both cases
  // end in the log line below.
  auto* page = dynamic_cast<OnePackage*>(SceneFactory::getLayer(file.c_str(), screenLoaders()));
  if (!page) {
    LOG_NOTE("the gift page could not be read from %s", file.c_str());
    return nullptr;
  }
  // The nodes are already bound here, so the offer can be written straight into them.
  page->initWithInfo(packType, offer);
  return page;
}

void OnePackage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  EveryDayRewardCell* const cells[3] = {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()};
  setUpLoaded(buyControl_.get(), {detailsLabel_.get(), timeLabel_.get(), timeLabel2_.get()},
              particleFX_.get(), cells);
  // Created before initWithInfo runs, because showPrice writes the discount into these digits.
  discountDigits_ = makeDiscountDigits(priceNode_.get());
}

void OnePackage::initWithInfo(int packType, TriggerGiftBagInfo* offer) {
  // The base call must come first: bag() looks the bag up through the offer stored there.
  PackageBase::initWithInfo(packType, offer);
  GiftBagInfo* offerBag = bag();
  // Without a bag the page stays as the layer file left it. Past this point the offer is not null
  // either, since bag() returns null without one.
  if (!offerBag)
    return;
  setText(detailsLabel_.get(), textOf(offerBag->getDesc1()));
  if (pictureSprite_)
    pictureSprite_->setTexture(languageImage(offerBag->getPath()));
  if (packType == GIFTPACKAGE_SINGLE_WEAPON) {
    if (propNode_) {
      UiService* ui = UiService::getInstance();
      // A knife (ids above 200) is shown as a knife, every other weapon as a gun.
      ui->showWeaponAnimation(propNode_.get(), offer->getWeaponId(), 0,
                              offer->getWeaponId() <= kLastGunId);
      ui->runFloatAction(propNode_.get());
    }
    if (priceBaseNode_)
      priceBaseNode_->setVisible(propertyOn("show_price"));
  } else {
    // Only packs other than the single weapon fill the reward cells.
    EveryDayRewardCell* const cells[3] = {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()};
    fillItemCells(cells, *offerBag);
  }
  showPrice(*offerBag);
}

// Picks the labels by currency, then price, then pack type. The order matters: a price of 0 with a
// priceLabel_ shows the zero-price line for every type. Otherwise types 10 to 14 and 19 prefer the
// one-line label, while type 4 prefers the label pair even when priceLabel_ exists. The last
// branch may meet a null label, which setText skips.
void OnePackage::showPrice(const GiftBagInfo& offerBag) {
  const int type = getPackageType();
  if (getTriggerGiftBagInfo()->getBillingId() == 0) {
    // Sold for diamonds: the diamond price, not a money price the purchase never asks.
    const GiftPrices::TwoLabels texts = GiftPrices::diamondLabels(offerBag);
    if (priceLabel_)
      setText(priceLabel_.get(), texts.price);
    setText(priceLabel1_.get(), texts.full);
    setText(priceLabel2_.get(), texts.price);
    return;
  }
  if (offerBag.getPrice() == 0.0f && priceLabel_)
    setText(priceLabel_.get(), GiftPrices::zeroPriceLine());
  else if ((type == GIFTPACKAGE_ONLINE ||
            (type >= GIFTPACKAGE_SINGLE && type <= GIFTPACKAGE_TIMED_LAST)) &&
           priceLabel_)
    setText(priceLabel_.get(), GiftPrices::moneyLine(offerBag));
  else if (priceLabel1_ && priceLabel2_)
    showTwoLabelPrice(priceLabel1_.get(), priceLabel2_.get(), discountDigits_.get(), offerBag);
  else
    setText(priceLabel_.get(), GiftPrices::moneyLine(offerBag));
}

// Type 10 gives "TL2", type 12 gives "TL3" or "TL3_Play", and an unlisted type gives an empty
// name, for which onEnter starts no timeline.
std::string OnePackage::timelineName() const {
  const int type = getPackageType();
  if (type == GIFTPACKAGE_SINGLE_WEAPON)
    return "TL1";
  if (type == GIFTPACKAGE_SINGLE)
    return "TL2";
  if (isTimedType(type))
    return propertyOn("playVedio") ? "TL3_Play" : "TL3";
  return "";
}

void OnePackage::onEnter() {
  PackageBase::onEnter();
  const std::string timeline = timelineName();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager(); manager && !timeline.empty())
    manager->runAnimationsForSequenceNamed(timeline.c_str());
  if (isTimedType(getPackageType())) {
    // Drawn once here so that the labels show the time before the first timer call. remaining_ is
    // not reset, so a page that enters again goes on from where it stopped.
    showTime();
    schedule([this](float dt) { timer(dt); }, kTimerKey);
  }
}

void OnePackage::onExit() {
  // Uses the same key as onEnter, so the countdown does not go on while the page is out of the
  // scene.
  unschedule(kTimerKey);
  PackageBase::onExit();
}

// Splits the time into whole seconds and a three-digit rest. With 5.5 s left, whole is 5 and the
// labels read "05" and ": 499" (0.5 * 999 = 499.5, cut to 499). The factor 999 keeps the rest
// below four digits.
void OnePackage::showTime() {
  const float whole = std::floor(remaining_);
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%.2d", static_cast<int>(whole));
  char fraction[16];
  std::snprintf(fraction, sizeof fraction, ": %.3d", static_cast<int>((remaining_ - whole) * 999));
  setText(timeLabel_.get(), seconds);
  setText(timeLabel2_.get(), fraction);
}

void OnePackage::timer(float dt) {
  remaining_ -= dt;
  if (remaining_ > 0) {
    showTime();
    return;
  }
  // Stopped before the callback, so the end of the countdown is reported once even if the page
  // stays in the scene.
  unschedule(kTimerKey);
  // The callback may close the carousel, which lets the page go: it lives until it returns.
  const engine::RefPtr<OnePackage> keep(this);
  if (BuyCallback callback = buyCallbackCopy())
    callback(this);
}

void OnePackage::onBuyPressed(engine::Ref*, engine::Control::EventType) {
  onBuy();
}

void OnePackage::onPlay(engine::Ref*, engine::Control::EventType) {
  if (isClickGuarded())
    return;
  // Taken before the video is requested, so a second press cannot ask for another one.
  setClickGuarded(true);
  reportVideo(kVideoAsked);
  engine::RefPtr<OnePackage> page(this);
  const bool started = JniService::playVideo(
      [page] {
        reportVideo(kVideoWatched);
        // The guard must be freed before onBuy, which returns at once while it is held and takes
        // it again for the purchase itself.
        page->setClickGuarded(false);
        page->onBuy();
      },
      [page] {
        reportVideo(kVideoFailed);
        page->setClickGuarded(false);
      });
  if (!started)
    setClickGuarded(false);
}
