// Filling the weapon details page: the item of each kind, its ownership buttons, strengthen
// level, stars, lock and price, skills, clip, pieces and trait lines.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Skin/SkinLooks.h"
#include "GameUI/Layer/Weapon/WeaponCardParts.h"
#include "GameUI/Layer/Weapon/Weapon_detailsLayer.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Data/PlayerProps.h"
#include "Model/Data/Wingman.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/MultiColorLabel.h"
#include "engine/ui/LabelAtlas.h"

namespace {

constexpr int kKnifeType = 3;
constexpr int kTopLevel = 5;
constexpr int kTopQuality = 5;
constexpr int kAnyWeaponSlot = -1;
constexpr int kWingmanSlot = 5;
constexpr int kSkillLabelTag = 10;
constexpr int kPiecesCellTag = 1;
constexpr int kPiecesLabelTag = 2;
constexpr int kPriceLabelTag = 2;
constexpr int kCurrencyIconTag = 1;
constexpr int kTitleTag = 1;
constexpr int kVipHolderTag = 1;
constexpr std::size_t kTextSize = 256;
constexpr const char* kWingmanName = "wingmanBase";
constexpr const char* kWingmanIdle = "wait_1";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGrey(119, 119, 119, 255);

// The items whose page shows the rewarded-video progress, and the videos each needs.
struct VideoItem {
  int id;
  int videos;
};
// showOwnership looks an unowned item up here by id. Item 132, for instance, shows its progress
// out of 50, and an item without an entry shows no video labels.
constexpr VideoItem kVideoItems[] = {{360, 25}, {132, 50}, {1120, 80}};

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

// This is a range test, so it relies on the order of the lock values: whatever is placed between
// kVip and kOther counts as reward only.
bool rewardOnly(int lockKind) {
  return lockKind >= WeaponOffer::kVip && lockKind <= WeaponOffer::kOther;
}

}  // namespace

// Draws one item of the list. The runtime type of the entry picks the show method, and kind_
// records the choice for the rest of the page. An entry of another type, or an index out of range,
// leaves kind_ at kNone.
void Weapon_detailsLayer::initView(const ModelArray& items, int index) {
  // Only the first call stores the list and the index. Later calls come from browsing and
  // refreshing, which maintain items_ and index_ themselves and pass them in.
  if (!listSet_) {
    setInfoList(items);
    listSet_ = true;
    index_ = index;
  }
  // The wingman figure is a child added afresh by showWingman, so the old one is taken out by name
  // first. Otherwise figures would pile up or stand behind the next weapon.
  if (weaponNode_) {
    if (engine::Node* old = weaponNode_->getChildByName(kWingmanName))
      old->removeFromParent();
  }
  if (index < 0 || index >= static_cast<int>(items.size())) {
    kind_ = Kind::kNone;
    return;
  }
  engine::Ref* item = items.at(index);
  if (auto* weapon = dynamic_cast<PlayerWeapons*>(item))
    showWeapon(weapon);
  else if (auto* wingman = dynamic_cast<WingmanInfo*>(item))
    showWingman(wingman);
  else if (auto* skin = dynamic_cast<UserSkin*>(item))
    showSkin(skin);
  else
    kind_ = Kind::kNone;
  // The arrows are worked out from index_ and items_ and not from the arguments, so both must be
  // current by now.
  checkLRButton();
}

void Weapon_detailsLayer::showWeapon(PlayerWeapons* weapon) {
  kind_ = Kind::kWeapon;
  weapon_ = weapon;
  // offer_ is filled before anything else is drawn, because the pieces, ownership, lock and price
  // methods read it instead of the weapon.
  offer_ = WeaponOffer::ofWeapon(*weapon);
  const bool knife = weapon->getWType() == kKnifeType;
  UiService::getInstance()->showWeaponAnimation(weaponNode_.get(), weapon->getId(),
                                                weapon->getLevel(), !knife);
  // At most one of these two is set, by the weapon's type. If its config row is missing as well,
  // the description falls back to an empty string.
  const GunInfo* gun = knife ? nullptr : weapon->getGunInfo();
  const WeaponInfo* blade = knife ? weapon->getWeaponInfo() : nullptr;
  const std::string desc = gun ? gun->getCDesc() : blade ? blade->getC_desc() : "";
  setLabel(knife ? hurt2Label_.get() : hurt1Label_.get(), std::to_string(weapon->getWeaponsDps()));
  if (gun)
    setLabel(speedLabel_.get(), text(gun->getSheSu()));
  const bool equipped =
      PlayerService::getInstance()->isExistEquipmentWeapon(kAnyWeaponSlot, weapon->getId());
  // An equipped weapon shows the in-use mark, an owned one that is not equipped shows the equip
  // button, and one not owned shows neither.
  setShown(useSprite_.get(), equipped);
  setShown(equipControl_.get(), !equipped && offer_.owned);
  setShown(selectedControl_.get(), false);
  // showSkills runs first, as the argument, and its result is the clip bonus that showClip adds to
  // the gun's own clip.
  showClip(*weapon, showSkills(*weapon));
  // The pieces row disappears at the top level, and also for a reward-only weapon that is not yet
  // owned. Once owned, such a weapon shows its pieces until level 5.
  setShown(partsNode_.get(),
           offer_.level < kTopLevel && (offer_.owned || !rewardOnly(offer_.lockState)));
  showPieces(*weapon);
  showCommon(offer_.name, skin_looks::gradePicture(offer_.mark), desc);
  showOwnership(offer_.owned, offer_.level, 0, weapon->getId());
  showStrengthenLevel(offer_.ssLevel);
}

// Pairs each skill button with its label by tag: button 3 goes with label 13. A missing child
// becomes a null entry instead of being skipped, so the later slots keep their positions.
int Weapon_detailsLayer::showSkills(const PlayerWeapons& weapon) {
  std::vector<weapon_skill_buttons::Slot> slots;
  for (int tag = 1; tag <= kSkillCount; ++tag) {
    slots.push_back(
        {dynamic_cast<engine::ControlButton*>(childOf(featuresGunNode_.get(), tag)),
         dynamic_cast<engine::Label*>(childOf(featuresGunNode_.get(), tag + kSkillLabelTag))});
  }
  return weapon_skill_buttons::show(weapon, slots, skills_);
}

// Knives and guns without a config row leave the label untouched. A clip of 30 with a bonus of 5
// and a clip count of 4 reads 35/140, since the bonus counts in every clip. From level 5 the
// second part is the unlimited text.
void Weapon_detailsLayer::showClip(const PlayerWeapons& weapon, int clipBonus) {
  const GunInfo* gun = weapon.getWType() == kKnifeType ? nullptr : weapon.getGunInfo();
  if (!gun)
    return;
  const int clip = gun->getClip() + clipBonus;
  setLabel(bulletLabel_.get(),
           weapon.getLevel() >= kTopLevel
               ? std::to_string(clip) + "/" + text("UNLIMITED")
               : std::to_string(clip) + "/" + std::to_string(clip * gun->getClipCount()));
}

void Weapon_detailsLayer::showPieces(const PlayerWeapons& /*weapon*/) {
  GoodsDao* goods = GoodsDao::getInstance();
  PlayerProps* pieces = goods->getPlayerProps(offer_.pieceGoodsId());
  // A player without a row for these pieces holds none, so the label and the bar start from 0.
  const int held = pieces ? pieces->getNum() : 0;
  const GoodsInfo* info = goods->findById(offer_.pieceGoodsId());
  if (auto* cell = dynamic_cast<EveryDayRewardCell*>(childOf(partsNode_.get(), kPiecesCellTag))) {
    cell->initCell(info ? info->getGoodPath() : "", "", "", info ? info->getLevel() : 0, 0,
                   offer_.pieceGoodsId());
    cell->setShowTips(false);
  }
  setLabel(childOf(partsNode_.get(), kPiecesLabelTag),
           std::to_string(held) + "/" + std::to_string(offer_.piecesNeeded));
  setLabel(childOf(synthesisControl_.get(), kPriceLabelTag), std::to_string(offer_.exchangeGold));
  if (piecesBar_)
    piecesBar_->setPercentage(weaponPieceShare(held, offer_.piecesNeeded));
  // Exchange is offered only for a weapon not owned, not reward only, and with enough pieces. With
  // 50 needed, 49 held keeps the button hidden and 50 shows it.
  setShown(synthesisControl_.get(),
           !offer_.owned && !rewardOnly(offer_.lockState) && held >= offer_.piecesNeeded);
}

void Weapon_detailsLayer::showWingman(WingmanInfo* wingman) {
  kind_ = Kind::kWingman;
  wingman_ = wingman;
  offer_ = WeaponOffer::ofWingman(*wingman);
  // A null result means the wingman is not owned. The level is then 0, and the figure and trait
  // lines are built for that level.
  const Wingman* owned = WingmanDao::getInstance()->findEquieWingman(wingman->getId());
  const int level = owned ? owned->getLevel() : 0;
  figure_ = WingmanBase::create(wingman->getId(), level, nullptr);
  if (WingmanBase* shown = figure_ ? figure_->getWingman() : nullptr) {
    // initView finds the figure by this name when the next item is drawn, so an unnamed figure
    // would never be removed.
    shown->setName(kWingmanName);
    // A refused idle leaves the figure in its first one.
    static_cast<void>(shown->playAnimation(kWingmanIdle, 0, 0));
    if (weaponNode_)
      weaponNode_->addChild(shown);
  }
  const bool equipped =
      owned && PlayerService::getInstance()->isExistEquipmentWeapon(kWingmanSlot, wingman->getId());
  setShown(useSprite_.get(), equipped);
  setShown(equipControl_.get(), owned && !equipped);
  setShown(selectedControl_.get(), false);
  setLabel(hurt3Label_.get(), text(wingman->getNatureDesc()));
  std::vector<std::string> lines;
  WingmanDao::getInstance()->findWingmanDesc(wingman->getId(), lines, level);
  // The quality doubles as the number of white lines: at quality 2 the first two traits are white
  // and the others grey.
  showTraitLines(lines, wingman->getQualityType());
  setShown(partsNode_.get(), false);
  setShown(synthesisControl_.get(), false);
  showCommon(text(wingman->getName()), skin_looks::gradePicture(wingman->getQualityType()),
             wingman->getCdesc());
  showOwnership(owned != nullptr, level, wingman->getQualityType(), wingman->getId());
  // A strengthen level of 0 clears the plus label and the effect that a weapon drawn earlier may
  // have left on the page.
  showStrengthenLevel(0);
}

void Weapon_detailsLayer::showSkin(UserSkin* skin) {
  kind_ = Kind::kSkin;
  skin_ = skin;
  UserSkinService* skins = UserSkinService::getInstance();
  const int id = skin->getUserSkinId();
  const int level = skin->getLevel();
  const UserSkinInfo* info = skins->getSkinInfo(id);
  const UserSkinImageInfo* looks = skins->getSkinImageInfo(skin_looks::firstIdOf(id));
  // Skins have no offer builder of their own here, so the fields are set by hand. Starting from a
  // fresh value drops the lock and pieces of an item drawn before.
  offer_ = WeaponOffer{};
  offer_.id = id;
  offer_.owned = skin->getState() != 0;
  offer_.price = info ? info->getBuyPrice() : 0;
  offer_.currencyType = 1;
  skin_looks::showArmature(heroImageNode_.get(), id);
  setLabel(childOf(attributeHeroNode_.get(), 1), std::to_string(skins->getSkinHp(level, id)));
  setLabel(childOf(attributeHeroNode_.get(), 2),
           std::to_string(skins->getGrenadeDamage(id, level)));
  setLabel(childOf(attributeHeroNode_.get(), 3), std::to_string(skins->getArmor(id, level)));
  setLabel(childOf(attributeHeroNode_.get(), 4), looks ? text(looks->getSkillName()) : "");
  setLabel(childOf(attributeHeroNode_.get(), 5), looks ? text(looks->getSkillDesc()) : "");
  const int quality = info ? info->getQuality() : 0;
  showTraitLines(skins->getSkinCharacterAll(skin), quality);
  // A skin uses the select button where the other kinds use the equip button. It is shown for an
  // owned skin that is not worn, so the mark and the button never appear together.
  const bool worn = offer_.owned && skins->getUsingSkinId() == id;
  setShown(useSprite_.get(), worn);
  setShown(selectedControl_.get(), offer_.owned && !worn);
  setShown(equipControl_.get(), false);
  setShown(partsNode_.get(), false);
  setShown(synthesisControl_.get(), false);
  showCommon(looks ? text(looks->getName()) : "", skin_looks::gradePicture(quality),
             info ? info->getDesc() : "");
  showOwnership(offer_.owned, level, quality, id);
  showStrengthenLevel(0);
}

void Weapon_detailsLayer::showTraitLines(const std::vector<std::string>& lines, int whiteBelow) {
  if (!featuresWingmanNode_)
    return;
  for (engine::Node* child : featuresWingmanNode_->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    // Tags count from 1 and lines from 0, so the label tagged 1 shows the first line. Children
    // with a lower tag are skipped, labels beyond the last line are emptied, and lines without a
    // label are dropped.
    const int line = child->getTag() - 1;
    if (!label || line < 0)
      continue;
    const bool shown = line < static_cast<int>(lines.size());
    label->setString(shown ? lines[static_cast<std::size_t>(line)] : "");
    label->setTextColor(line < whiteBelow ? kWhite : kGrey);
  }
}

void Weapon_detailsLayer::showCommon(const std::string& name, const std::string& frame,
                                     const std::string& desc) {
  setLabel(nameLabel_.get(), name);
  if (gradeSprite_)
    static_cast<void>(gradeSprite_->setTexture(frame));
  // The description arrives as a language key and is looked up here, whereas the name is passed in
  // ready to show.
  setLabel(introduceLabel_.get(), text(desc));
}

// Shows either the upgrade buttons and stars or the buy button and video progress. kind_ and
// offer_ must already belong to this item, because the lock and price are drawn from them at the
// end.
void Weapon_detailsLayer::showOwnership(bool owned, int level, int quality, int itemId) {
  if (owned) {
    setShown(buyControl_.get(), false);
    setShown(watchLabel1_.get(), false);
    setShown(watchLabel2_.get(), false);
    setShown(starNode_.get(), true);
    const bool weapon = kind_ == Kind::kWeapon;
    // A wingman or skin at level 5 swaps the upgrade button for the quality one while its quality
    // is below 5. At level 5 and quality 3 the quality button shows, and at level 5 and quality 5
    // the upgrade button returns, titled level_max.
    const bool qualityNext = !weapon && level >= kTopLevel && quality < kTopQuality;
    setShown(strengthenControl_.get(), weapon);
    setShown(qualityControl_.get(), qualityNext);
    setShown(upgradeControl_.get(), !qualityNext);
    setLabel(childOf(upgradeControl_.get(), kTitleTag),
             text(level >= kTopLevel ? "level_max" : "levelup"));
  } else {
    for (engine::Node* node : {buyControl_.get()}) setShown(node, true);
    // The casts give the braced list a single element type, which the loop needs because the
    // members point to different node classes.
    for (engine::Node* node : {static_cast<engine::Node*>(strengthenControl_.get()),
                               static_cast<engine::Node*>(upgradeControl_.get()),
                               static_cast<engine::Node*>(qualityControl_.get()), starNode_.get()})
      setShown(node, false);
    if (PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0) {
      const VideoItem* video = nullptr;
      for (const VideoItem& candidate : kVideoItems)
        if (candidate.id == itemId)
          video = &candidate;
      setShown(watchLabel1_.get(), video != nullptr);
      setShown(watchLabel2_.get(), video != nullptr);
      if (video) {
        setLabel(watchLabel2_.get(),
                 ConfigFormat::format(text("videoGet"), kTextSize, video->videos));
        setLabel(watchLabel1_.get(),
                 std::to_string(DictionaryDao::getInstance()->findIntValue("playVideoNum")) + "/" +
                     std::to_string(video->videos));
      }
    }
  }
  // Star t is visible once the level reaches it, so level 3 shows stars 1 to 3.
  for (int t = 1; t <= weapon_card_parts::kStarCount; ++t)
    setShown(childOf(starNode_.get(), t), level >= t);
  // The lock comes after the ownership buttons because it may hide the buy button that the branch
  // above has just shown.
  showLock();
  showBuyPrice();
}

void Weapon_detailsLayer::showStrengthenLevel(int ssLevel) {
  if (levelLabel_) {
    if (ssLevel != 0 && nameLabel_) {
      // The plus label starts where the name ends, so the name has to be set first: with the name
      // at 100 and 80 wide, it sits at 180 plus the gap. That is why the show methods call
      // showCommon earlier.
      levelLabel_->setPositionX(nameLabel_->getPositionX() + nameLabel_->getContentSize().width +
                                kLevelGap);
      levelLabel_->setString("+" + std::to_string(ssLevel));
    } else {
      levelLabel_->setString("");
    }
  }
  UiService::getInstance()->showSSEffect(infernalFx_.get(), ssLevel, ssLevel > 0);
}

void Weapon_detailsLayer::showLock() {
  const int kind = offer_.lockState;
  const bool getWay = kind >= WeaponOffer::kSignIn && kind <= WeaponOffer::kOther;
  if (getWay_) {
    getWay_->setVisible(getWay);
    static const char* const kGetWayTexts[] = {"sign_get1", "sign_gethd1", "sign_getxb1"};
    // The lock kind minus kSignIn indexes the table, so the kinds from kSignIn to kOther must stay
    // consecutive and in the order of these three texts. Another kind in between needs an entry
    // here too.
    if (getWay)
      getWay_->setString(ConfigFormat::format(text(kGetWayTexts[kind - WeaponOffer::kSignIn]),
                                              kTextSize, offer_.lockNumber));
  }
  setShown(exclusiveNode_.get(), kind == WeaponOffer::kVip);
  setShown(lockNode_.get(), kind == WeaponOffer::kChapter);
  // An item gained by signing in or another reward cannot be bought, so its buy button goes. A VIP
  // lock leaves the button as showOwnership set it.
  if (getWay)
    setShown(buyControl_.get(), false);
  if (kind == WeaponOffer::kVip)
    showVipLevel(offer_.lockNumber);
  if (kind != WeaponOffer::kChapter)
    return;
  // The chapter number becomes part of the language key: chapter 7 looks up CROSSNAME7.
  setLabel(lockNameLabel_.get(),
           text(ConfigFormat::format("CROSSNAME%d", kTextSize, offer_.lockNumber)));
  // The lock plate shows the regular price, while the buy button of the same item shows openPrice.
  setLabel(lockPriceLabel_.get(), weaponPriceAmount(offer_.price));
  if (lockPriceTypeSprite_)
    static_cast<void>(lockPriceTypeSprite_->setTexture(
        weapon_card_parts::currencyPicture(offer_.currencyType != 0)));
}

void Weapon_detailsLayer::showVipLevel(int level) {
  engine::Node* holder = childOf(exclusiveNode_.get(), kVipHolderTag);
  if (!holder)
    return;
  auto* digits = dynamic_cast<engine::LabelAtlas*>(holder->getChildByName("vipLevel"));
  // The digits are created once and found again by name on later draws. The atlas has cells of 35
  // by 44 starting at the character 0, so only text made of its glyphs can be shown.
  if (!digits) {
    digits = engine::LabelAtlas::create(
        "", DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE"), 35, 44, '0');
    if (!digits)
      return;
    digits->setName("vipLevel");
    holder->addChild(digits);
  }
  digits->setString(std::to_string(level));
}

// A chapter-locked item is priced at openPrice, written as a plain number. Other items use the
// regular price through weaponPriceAmount.
void Weapon_detailsLayer::showBuyPrice() {
  const bool chapter = offer_.lockState == WeaponOffer::kChapter;
  const int amount = chapter ? offer_.openPrice : offer_.price;
  setLabel(childOf(buyControl_.get(), kPriceLabelTag),
           chapter ? std::to_string(amount) : weaponPriceAmount(amount));
  // The picture's flag is true for chapter locks, wingmen and skins whatever the offer says, so
  // currencyType decides only for the remaining weapons.
  if (auto* icon = dynamic_cast<engine::Sprite*>(childOf(buyControl_.get(), kCurrencyIconTag)))
    static_cast<void>(icon->setTexture(weapon_card_parts::currencyPicture(
        chapter || offer_.wingman || kind_ == Kind::kSkin || offer_.currencyType != 0)));
}

// Each arrow shows only if there is an item on its side. In a list of three, index 0 shows just
// the right arrow, and a single item shows neither.
void Weapon_detailsLayer::checkLRButton() {
  setShown(leftControl_.get(), index_ > 0);
  setShown(rightControl_.get(), index_ + 1 < static_cast<int>(items_.size()));
}
