/*
 * Builds the gift page whose centrepiece is a weapon, a wingman or a skin, with up to three extra
 * goods beside it. createInstance reads the layer file, onNodeLoaded prepares the fixed parts, and
 * initWithInfo clears propNode_ and lets the method for the pack type set the timeline, the badge
 * and the figure. The price is written last, in money or diamonds, into whichever labels the file
 * provides. The buying itself is left to the base class.
 */
#include "GameUI/Layer/GiftPackage/ValuePackage.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "GameUI/Layer/GiftPackage/GiftPrices.h"
#include "GameUI/Sprite/Wingman/WingmanFigure.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneFactory.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr int kBlackLayout = 1;
// Despite the name, 200 itself still counts as a gun: the test is "greater than", so knives start
// at 201.
constexpr int kKnifeFirstId = 200;
constexpr int kTrialGunLook = 5;
constexpr float kWeaponRotation = -15.0f;
constexpr float kWeaponScale = 0.85f;
constexpr float kSkinScale = 0.65f;
// Multiplies the wingman's own scale, which is stored in percent.
constexpr float kWingmanDisplayFactor = 2.5f;
constexpr const char* kWingmanName = "wingmanBase";
constexpr const char* kWingmanIdle = "wait_1";

}  // namespace

const ValuePackage::Members& ValuePackage::members() {
  // Built once, on the first call. A name here must match the node's name in the layer file.
  static const Members table = {{"propnameSprite", &ValuePackage::propnameSprite_},
                                {"heronameSprite", &ValuePackage::heronameSprite_},
                                {"unlockSprite", &ValuePackage::unlockSprite_},
                                {"propCCB1", &ValuePackage::propCCB1_},
                                {"propCCB2", &ValuePackage::propCCB2_},
                                {"propCCB3", &ValuePackage::propCCB3_},
                                {"detailsLabel", &ValuePackage::detailsLabel_},
                                {"detailsLabel2", &ValuePackage::detailsLabel2_},
                                {"priceLabel", &ValuePackage::priceLabel_},
                                {"priceLabel1", &ValuePackage::priceLabel1_},
                                {"priceLabel2", &ValuePackage::priceLabel2_},
                                {"priceNode", &ValuePackage::priceNode_},
                                {"propNode", &ValuePackage::propNode_},
                                {"priceBaseNode", &ValuePackage::priceBaseNode_},
                                {"particleFX", &ValuePackage::particleFX_},
                                {"buyControl", &ValuePackage::buyControl_}};
  return table;
}

const ValuePackage::Selectors& ValuePackage::selectors() {
  static const Selectors table = {{"onBuy", &ValuePackage::onBuyPressed}};
  return table;
}

std::vector<ScreenLoaderPair> ValuePackage::screenLoaders() {
  // The reward cells are nodes of their own class inside the layer file, so their loader has to be
  // passed along with the page's own.
  return {{EveryDayRewardCell::kClassName, CCBLayerLoader<EveryDayRewardCell>::loader()},
          ownLoader()};
}

ValuePackage* ValuePackage::createInstance(TriggerGiftBagInfo* offer, int packType) {
  const bool black = UiService::getInstance()->getGiftPackageType() == kBlackLayout;
  const std::string file = std::string(kFileName) + (black ? "_black" : "");
  // Null for an unreadable file and also for a root that is not a ValuePackage.
  auto* page = dynamic_cast<ValuePackage*>(SceneFactory::getLayer(file.c_str(), screenLoaders()));
  if (!page) {
    LOG_NOTE("the gift page could not be read from %s", file.c_str());
    return nullptr;
  }
  page->initWithInfo(packType, offer);
  return page;
}

// Turns a skin id into the number of its figure and name picture. Integer division drops the last
// digit: 1123 gives family 2 and figure 2. Families 4 and 6 are renumbered, so 1140 gives 3 and
// 1160 gives 4.
int ValuePackage::skinFigureNumber(int skinId) {
  const int family = (skinId - 1100) / 10;
  if (family == 4)
    return 3;
  if (family == 6)
    return 4;
  return family;
}

void ValuePackage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  EveryDayRewardCell* const cells[3] = {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()};
  setUpLoaded(buyControl_.get(), {detailsLabel_.get()}, particleFX_.get(), cells);
  // Must exist before initWithInfo, whose showPrice writes the discount into it.
  discountDigits_ = makeDiscountDigits(priceNode_.get());
  // Only hides the price area; when the property is not 0, the visibility set in the layer file
  // stays.
  if (priceBaseNode_ && PropertiesService::getInstance()->getIntDataForKey("show_price") == 0)
    priceBaseNode_->setVisible(false);
}

void ValuePackage::initWithInfo(int packType, TriggerGiftBagInfo* offer) {
  // Stores the offer first, because bag() and showPrice read it from the base class.
  PackageBase::initWithInfo(packType, offer);
  GiftBagInfo* offerBag = bag();
  if (!offerBag)
    return;
  const int objectId = offer->getWeaponId();
  // An object id of 0 means that the offer has no centrepiece; propNode_ and the timeline are then
  // left untouched. The three show methods use propNode_ without testing it and rely on this
  // check.
  if (objectId != 0 && propNode_) {
    // Clears the old figure, so filling the page again does not stack a second one on top.
    propNode_->removeAllChildren();
    wingman_.reset();
    if (packType == GIFTPACKAGE_SKIN)
      showSkin(objectId);
    else if (packType == GIFTPACKAGE_WEAPON)
      showWeapon(objectId);
    else if (packType == GIFTPACKAGE_WINGMAN)
      showWingman(objectId);
  }
  EveryDayRewardCell* const cells[3] = {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()};
  fillItemCells(cells, *offerBag);
  // The second details line is visible only while a gun trial runs, judged at the moment of
  // filling.
  if (detailsLabel2_)
    detailsLabel2_->setVisible(isTrialRunning());
  setText(detailsLabel_.get(), textOf(offerBag->getDesc1()));
  if (propnameSprite_)
    propnameSprite_->setTexture(languageImage(offerBag->getPath()));
  showPrice(*offerBag);
}

void ValuePackage::runTimeline(const std::string& name) {
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name.c_str());
}

// Shows the picture only while the value stored under openKey is 0. A null picture hides the badge
// and leaves openKey unread, which is why showWeapon may pass null for both.
void ValuePackage::showBadge(const char* picture, const char* openKey) {
  if (!unlockSprite_)
    return;
  if (picture) {
    unlockSprite_->setTexture(languageImage(picture));
    unlockSprite_->setVisible(DictionaryDao::getInstance()->findIntValue(openKey) == 0);
  } else {
    unlockSprite_->setVisible(false);
  }
}

void ValuePackage::showSkin(int skinId) {
  // The timeline name goes through languageImage just like a picture path, so the timeline can
  // differ by language.
  runTimeline(languageImage("TL3_CH"));
  showBadge("ui/Text_CH/Gift_Text_14.png", "isSkinOpen");
  const int number = skinFigureNumber(skinId);
  // A missing figure leaves the place empty, but the name picture below is still set.
  if (engine::Node* figure = HeroPicture::figure(number)) {
    figure->setScale(kSkinScale);
    propNode_->addChild(figure);
  }
  if (heronameSprite_)
    heronameSprite_->setTexture(
        languageImage("ui/Text_CH/Gift_Text_5_" + std::to_string(number) + ".png"));
}

void ValuePackage::showWeapon(int weaponId) {
  runTimeline("TL2");
  showBadge(nullptr, nullptr);
  // Rotation and scale are set on the parent node, so they apply to whatever model is added under
  // it.
  propNode_->setRotation(kWeaponRotation);
  propNode_->setScale(kWeaponScale);
  UiService* ui = UiService::getInstance();
  const bool knife = weaponId > kKnifeFirstId;
  // The trial look is for guns only: during a trial, gun 150 gets look 5 and knife 201 keeps look
  // 0.
  const int look = !knife && isTrialRunning() ? kTrialGunLook : 0;
  // The float action runs on the returned model and not on propNode_, and is left out when no
  // model was made.
  if (engine::Node* model = ui->showWeaponAnimation(propNode_.get(), weaponId, look, !knife))
    ui->runFloatAction(model);
}

void ValuePackage::showWingman(int wingmanId) {
  runTimeline("TL1");
  showBadge("ui/Text_CH/Gift_Text_13.png", "isWingmanOpen");
  WingmanInfo* info = WingmanDao::getInstance()->findWingmanData(wingmanId);
  // Kept in a member, so the wingman object lives on after this method while its node is on the
  // page.
  wingman_ = wingman_figure::make(wingmanId, kWingmanIdle, "the gift page");
  // Both are needed: the object supplies the node and the record supplies its scale. If either is
  // missing, the timeline and badge stay set, but no figure is added.
  if (!wingman_ || !info)
    return;
  engine::Node* figure = wingman_->getWingman();
  figure->setName(kWingmanName);
  // A stored scale of 80 gives 80 / 100 * 2.5 = 2.0.
  figure->setScale(static_cast<float>(info->getScale()) / 100.0f * kWingmanDisplayFactor);
  propNode_->addChild(figure);
}

// The single-line label wins over the label pair in both currencies. The pair is used only when
// both of its labels exist, and only then are the discount digits updated.
void ValuePackage::showPrice(const GiftBagInfo& offerBag) {
  if (getTriggerGiftBagInfo()->getBillingId() != 0) {
    if (priceLabel_)
      setText(priceLabel_.get(), GiftPrices::moneyLine(offerBag));
    else if (priceLabel1_ && priceLabel2_)
      showTwoLabelPrice(priceLabel1_.get(), priceLabel2_.get(), discountDigits_.get(), offerBag);
    return;
  }
  if (priceLabel_) {
    setText(priceLabel_.get(), GiftPrices::diamondLine(offerBag));
  } else if (priceLabel1_ && priceLabel2_) {
    const GiftPrices::TwoLabels texts = GiftPrices::diamondLabels(offerBag);
    setText(priceLabel1_.get(), texts.full);
    setText(priceLabel2_.get(), texts.price);
    // showTwoLabelPrice does this for money; the diamond road sets its own texts and so must set
    // the digits too.
    if (discountDigits_)
      discountDigits_->setString(std::to_string(offerBag.getDiscount()));
  }
}

// Replaces only the picture of the badge, not its visibility. Call it after initWithInfo, because
// showBadge sets a picture on the same sprite for a wingman or skin pack.
void ValuePackage::setToWingmanGetTitle() {
  if (unlockSprite_)
    unlockSprite_->setTexture(languageImage(kWingmanTitle));
}

void ValuePackage::onBuyPressed(engine::Ref*, engine::Control::EventType) {
  onBuy();
}
