/*
 * Runs one card of a scrolling list that can show a weapon, a wingman or a skin. Once the screen
 * file is loaded, the progress bar and the name label are built from its nodes; initView then
 * stores the item by its type and hands it to the matching draw method. Notifications about
 * weapons, wingmen and pieces reach the card from construction to destruction, whether or not it
 * is in a running scene.
 */
#include "GameUI/Layer/Weapon/WeaponCell.h"

#include <string>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Service/Game/GameService.h"
#include "Service/Game/UiService.h"
#include "Util/RichLabel.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kWeaponUpdate = "weapon_update";
constexpr const char* kWingmanUpdate = "wingman_update";
constexpr const char* kUpdatePiece = "update_piece";

}  // namespace

WeaponCell::WeaponCell() {
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  // Both names lead to updateCallback, since the card may show either kind of item. The dialog's
  // succeed posts the first one after a level gain.
  for (const char* name : {kWeaponUpdate, kWingmanUpdate}) {
    centre->addObserver(
        this, [this](engine::Ref* object) { updateCallback(object); }, name, nullptr);
  }
  centre->addObserver(
      this, [this](engine::Ref* object) { updatePiece(object); }, kUpdatePiece, nullptr);
}

WeaponCell::~WeaponCell() {
  // The observers hold this as a plain pointer, so they must be gone before the card is; a
  // notification posted later would otherwise call into freed memory.
  static_cast<void>(engine::NotificationCenter::getInstance()->removeAllObservers(this));
}

const WeaponCell::Members& WeaponCell::members() {
  // Each key is the name the screen file gives a node, so a rename there needs the same rename
  // here. The table is static and built on the first call.
  static const Members table = {{"weaponControl", &WeaponCell::weaponControl_},
                                {"buyControl", &WeaponCell::buyControl_},
                                {"debrisControl", &WeaponCell::debrisControl_},
                                {"changeControl", &WeaponCell::changeControl_},
                                {"enhanceControl", &WeaponCell::enhanceControl_},
                                {"itemNode", &WeaponCell::itemNode_},
                                {"nameNode", &WeaponCell::nameNode_},
                                {"debrisNode", &WeaponCell::debrisNode_},
                                {"debrisCCB", &WeaponCell::debrisCCB_},
                                {"barSprite", &WeaponCell::barSprite_},
                                {"barLabel", &WeaponCell::barLabel_},
                                {"starSprite1", &WeaponCell::starSprite1_},
                                {"starSprite2", &WeaponCell::starSprite2_},
                                {"starSprite3", &WeaponCell::starSprite3_},
                                {"starSprite4", &WeaponCell::starSprite4_},
                                {"starSprite5", &WeaponCell::starSprite5_},
                                {"ratingSprite", &WeaponCell::ratingSprite_},
                                {"useSprite", &WeaponCell::useSprite_},
                                {"damageTypeLabel", &WeaponCell::damageTypeLabel_},
                                {"damageLabel", &WeaponCell::damageLabel_},
                                {"priceNode", &WeaponCell::priceNode_},
                                {"priceLabel", &WeaponCell::priceLabel_},
                                {"priceSprite", &WeaponCell::priceSprite_},
                                {"lockNode", &WeaponCell::lockNode_},
                                {"lockLabel", &WeaponCell::lockLabel_},
                                {"checkPointNode", &WeaponCell::checkPointNode_},
                                {"checkPointLabel", &WeaponCell::checkPointLabel_},
                                {"lockPriceSprite", &WeaponCell::lockPriceSprite_},
                                {"lockPriceLabel", &WeaponCell::lockPriceLabel_},
                                {"exclusiveNode", &WeaponCell::exclusiveNode_},
                                {"heroSprite", &WeaponCell::heroSprite_}};
  return table;
}

const WeaponCell::Selectors& WeaponCell::selectors() {
  static const Selectors table = {{"onWeapon", &WeaponCell::onWeapon},
                                  {"onBuy", &WeaponCell::onBuy},
                                  {"onDebris", &WeaponCell::onDebris},
                                  {"onEnhance", &WeaponCell::onEnhance},
                                  {"onChange", &WeaponCell::onChange}};
  return table;
}

std::vector<ScreenLoaderPair> WeaponCell::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

void WeaponCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Without the sprite no bar is made; drawPieces accepts a null bar.
  if (barSprite_) {
    bar_ = UiService::getInstance()->createProgressTimerWithCCBSprite(
        barSprite_.get(), engine::ProgressTimer::Type::BAR, engine::Vec2(0.0f, 0.0f),
        engine::Vec2(1.0f, 0.0f), 0.0f);
  }
  nameLabel_ = RichLabel::create("");
  if (nameLabel_ && nameNode_) {
    // The anchor at the left middle makes the text start at nameNode and grow to the right,
    // whatever the length of the name.
    nameLabel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    nameNode_->addChild(nameLabel_.get());
  }
  // Touches are passed on so that a drag starting on the card can still reach the scroll view
  // around it.
  if (weaponControl_)
    weaponControl_->setSwallowTouches(false);
}

void WeaponCell::onEnter() {
  CCBLayer::onEnter();
  // A lock left from an earlier showing is dropped each time the card enters the scene.
  setClickGuarded(false);
  guide_ = false;
}

void WeaponCell::initView(engine::Ref* item) {
  // An item of none of these types, null included, replaces nothing: a card that already holds an
  // item draws that one again, and a card without one goes to drawNothing.
  if (auto* weapon = dynamic_cast<PlayerWeapons*>(item))
    weapon_ = weapon;
  else if (auto* wingman = dynamic_cast<WingmanInfo*>(item))
    wingman_ = wingman;
  else if (auto* skin = dynamic_cast<UserSkin*>(item))
    skin_ = skin;
  if (weapon_)
    drawWeapon(*weapon_);
  else if (wingman_)
    drawWingman(*wingman_);
  else if (skin_)
    drawSkin(*skin_);
  else
    drawNothing();
}

void WeaponCell::playTimeLine(int timeline) {
  // Timelines are counted from 0 but named from 1, so 0 plays "TL_1" and 1 plays "TL_2". An index
  // outside the range is ignored.
  if (timeline < 0 || timeline >= kTimelineCount)
    return;
  const std::string name = "TL_" + std::to_string(timeline + 1);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name.c_str());
}

void WeaponCell::setScrollView(engine::ScrollView* view) {
  // The view goes to weaponControl_ alone, the same button that onNodeLoaded set to leave touches
  // unswallowed.
  if (weaponControl_)
    weaponControl_->setScrollView(view);
}

void WeaponCell::checkPower() {
  GameService::getInstance()->addZhanLi(0, 0);
}
