/*
 * Turns one skin row into a card and its presses into skin actions. initWithData keeps the row,
 * looks up its configuration in UserSkinService, fills the sprites and labels, and ends in
 * setEquipStates, which picks the one button or sign that fits. A "skin_update" notification comes
 * back through updateSkin, which fetches the row afresh and runs initWithData again. The buttons
 * go to skin_actions or to the click callback, and a successful wear or purchase only redoes
 * setEquipStates. The sprites and labels are tested before use, so a screen file may leave some of
 * them out.
 */
#include "GameUI/Layer/Skin/SkinCell.h"

#include <string>

#include "GameUI/Layer/Skin/SkinActions.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/IdNotification.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kSkinUpdate = "skin_update";
constexpr const char* kTapSound = "zy_button";
constexpr const char* kWearSound = "wq_zhuang";
// Indexed by EM_SKINCELL_TIMELINE, so the order here must follow that enum.
constexpr const char* kTimelines[] = {"TL_1", "TL_2"};

bool owned(const UserSkin& skin) {
  return skin.getState() != 0;
}

// Compares whole ids, quality step included: with 1120 in use, a row with id 1121 does not count
// as worn.
bool worn(const UserSkin& skin) {
  return UserSkinService::getInstance()->getUsingSkinId() == skin.getUserSkinId();
}

void setNumber(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

SkinCell::SkinCell() {
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { updateSkin(object); }, kSkinUpdate, nullptr);
}

// The observer's lambda holds a bare pointer to this card, so it must be gone before the card is.
SkinCell::~SkinCell() {
  static_cast<void>(engine::NotificationCenter::getInstance()->removeAllObservers(this));
}

// Built once, on the first call. The names on the left are the ones the screen file binds by, so
// renaming a field here is harmless but changing a string is not.
const SkinCell::Members& SkinCell::members() {
  static const Members table = {
      {"heroSprite", &SkinCell::heroSprite_},       {"nameSprite", &SkinCell::nameSprite_},
      {"ratingSprite", &SkinCell::ratingSprite_},   {"battleSprite", &SkinCell::battleSprite_},
      {"starSprite1", &SkinCell::starSprite1_},     {"starSprite2", &SkinCell::starSprite2_},
      {"starSprite3", &SkinCell::starSprite3_},     {"starSprite4", &SkinCell::starSprite4_},
      {"starSprite5", &SkinCell::starSprite5_},     {"heroControl", &SkinCell::heroControl_},
      {"battleControl", &SkinCell::battleControl_}, {"buyControl", &SkinCell::buyControl_},
      {"lifeLabel", &SkinCell::lifeLabel_},         {"damageLabel", &SkinCell::damageLabel_},
      {"armorLabel", &SkinCell::armorLabel_},       {"priceLabel", &SkinCell::priceLabel_},
      {"priceNode", &SkinCell::priceNode_}};
  return table;
}

const SkinCell::Selectors& SkinCell::selectors() {
  static const Selectors table = {{"onHero", &SkinCell::onHero},
                                  {"onBattle", &SkinCell::onBattle},
                                  {"onBuy", &SkinCell::onBuy}};
  return table;
}

void SkinCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  for (engine::ControlButton* button :
       {heroControl_.get(), battleControl_.get(), buyControl_.get()})
    if (button)
      button->setSwallowTouches(false);
}

skin_looks::Stars SkinCell::stars() const {
  return {starSprite1_.get(), starSprite2_.get(), starSprite3_.get(), starSprite4_.get(),
          starSprite5_.get()};
}

void SkinCell::setShown(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// Can be called again at any time to refill the card. The parts with no configuration row behind
// them keep their earlier picture, while the price falls back to 0.
void SkinCell::initWithData(UserSkin* skin) {
  if (!skin)
    return;
  skin_ = skin;
  UserSkinService* skins = UserSkinService::getInstance();
  const int id = skin->getUserSkinId();
  const int level = skin->getLevel();
  // The configuration is read by the full id, so grade and price follow the quality step, but the
  // picture is read by the family's first id: 1123 looks up 1120, and all steps of a family share
  // one portrait.
  const UserSkinInfo* info = skins->getSkinInfo(id);
  const UserSkinImageInfo* looks = skins->getSkinImageInfo(skin_looks::firstIdOf(id));
  if (ratingSprite_ && info)
    static_cast<void>(ratingSprite_->setTexture(skin_looks::gradePicture(info->getQuality())));
  skin_looks::showStars(stars(), level);
  if (heroSprite_ && looks)
    static_cast<void>(heroSprite_->setTexture(looks->getImage()));
  if (nameSprite_) {
    // The tens digit of the id picks the name image: 1123 % 100 is 23, and 23 / 10 is 2, giving
    // Hero_Role_2.png. The path then goes through the language service for the localized picture.
    const std::string name = "ui/Hero/Hero_Role_" + std::to_string(id % 100 / 10) + ".png";
    static_cast<void>(
        nameSprite_->setTexture(LanguageService::getInstance()->returnLanguageImage(name)));
  }
  setNumber(priceLabel_.get(), info ? info->getBuyPrice() : 0);
  setShown(priceNode_.get(), !owned(*skin));
  setNumber(damageLabel_.get(), skins->getGrenadeDamage(id, level));
  setNumber(armorLabel_.get(), skins->getArmor(id, level));
  // getSkinHp takes the level first and the id second, the reverse of the two calls above; both
  // are ints, so a swap would compile silently.
  setNumber(lifeLabel_.get(), skins->getSkinHp(level, id));
  setEquipStates();
}

// The range test protects the index into kTimelines. displayOnly_ is set here and never cleared,
// so playing timeline 0 later does not bring the buttons back. It may be called before or after
// initWithData, since both end in setEquipStates.
void SkinCell::playTimeLine(int timeline) {
  if (timeline < SKINCELL_TIMELINE_LIST || timeline > SKINCELL_TIMELINE_DISPLAY)
    return;
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimelines[timeline]);
  if (timeline == SKINCELL_TIMELINE_DISPLAY) {
    displayOnly_ = true;
    setEquipStates();
  }
}

// At most one of the three is visible: buy for a skin not owned, battle for one owned but not
// worn, the sign for the one worn. With no skin, or on a display-only card, all are hidden.
void SkinCell::setEquipStates() {
  const bool have = skin_ && owned(*skin_);
  const bool wearing = have && worn(*skin_);
  setShown(buyControl_.get(), !displayOnly_ && skin_ && !have);
  setShown(battleControl_.get(), !displayOnly_ && have && !wearing);
  setShown(battleSprite_.get(), !displayOnly_ && wearing);
}

// Ids are compared without their last digit, so 1121 refreshes a card showing 1120. An id of -1
// divides to 0 and matches no family from 1110 up. The row is then fetched by the card's own id,
// not the notified one, and a missing row or one with ID -1 leaves the card as it is.
void SkinCell::updateSkin(engine::Ref* object) {
  if (!skin_)
    return;
  const int notified = IdNotification::idOf(object, -1);
  if (notified / 10 != skin_->getUserSkinId() / 10)
    return;
  UserSkin* row = UserSkinService::getInstance()->getUserSkinState(skin_->getUserSkinId());
  if (row && row->getID() != -1)
    initWithData(row);
}

void SkinCell::setScrollView(engine::ScrollView* view) {
  for (engine::ControlButton* button :
       {heroControl_.get(), battleControl_.get(), buyControl_.get()})
    if (button)
      button->setScrollView(view);
}

void SkinCell::onHero(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  // The callback may make the screen let go of this card, and setClickEnable below still uses it,
  // so this reference keeps it alive until the method returns.
  const engine::RefPtr<SkinCell> alive(this);
  if (clickCallback_ && skin_)
    clickCallback_(skin_.get());
  setClickEnable(kClickDelay);
}

void SkinCell::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded() || !skin_)
    return;
  SoundService::getInstance()->playEffect(kWearSound, false);
  // The buttons change only when the action reports success; after a refusal the card still offers
  // the same choice.
  if (skin_actions::wear(skin_->getUserSkinId()))
    setEquipStates();
}

void SkinCell::onBuy(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded() || !skin_)
    return;
  SoundService::getInstance()->playEffect(kTapSound, false);
  if (skin_actions::buy(skin_->getUserSkinId()))
    setEquipStates();
}
