// The preparation screen's panels: the loadout slots, the worn skin, the red dots, the feature
// switches and the currency labels.
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/BattleResult/HeroPicture.h"
#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "Model/Config/GunInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Model/Config/WeaponInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace {

constexpr const char* kWingmanIdle = "wait_3";
// The number is the tens digit of the skin id, which initEquipSkin works out.
constexpr const char* kSkinNamePicture = "ui/Text_CH/Role_Hero_%d.png";
constexpr int kPathSize = 256;
// Wingman rows give their scale in percent, so a row value of 80 draws the figure at 0.8.
constexpr float kPercent = 100.0f;
// The level text stands this far right of the name's right edge.
constexpr float kLevelGap = 25.0f;

std::string localised(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

void setText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(node))
    label->setString(text);
}

void showNode(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// An empty path leaves the picture as it was, and a texture that fails to load is only logged, so
// the rest of the panel is still filled.
void setPicture(engine::Node* node, const std::string& file) {
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (sprite && !file.empty() && !sprite->setTexture(file))
    engine::log("preparation: the picture %s is missing", file.c_str());
}

// Null in gives null out, which lets lookups be nested, as in checkTips, without a test at each
// step.
engine::Node* child(engine::Node* node, int tag) {
  return node ? node->getChildByTag(tag) : nullptr;
}

// The id equipped in a slot of the screen.
int equippedId(int slotTag) {
  PlayerService* player = PlayerService::getInstance();
  switch (slotTag) {
    case ReadyLayer::kFirstGunSlot:
      return player->getEquipmentWeaponId(PlayerService::kFirstGunSlot);
    case ReadyLayer::kSecondGunSlot:
      return player->getEquipmentWeaponId(PlayerService::kSecondGunSlot);
    case ReadyLayer::kWingmanSlot:
      return player->getEquipmentWeaponId(PlayerService::kWingmanSlot);
    // The knife slot has no case of its own: a tag that matches none of the above reads the knife.
    default:
      return player->getEquipmentWeaponId(PlayerService::kKnifeSlot);
  }
}

}  // namespace

engine::Node* ReadyLayer::slot(int tag) const {
  return weaponNode_ ? weaponNode_->getChildByTag(tag) : nullptr;
}

// The second gun and the wingman keep their contents in nodes of their own, which are hidden while
// the slot is empty. Stars and buttons are looked up under slot() instead and have to be switched
// separately.
engine::Node* ReadyLayer::slotPanel(int tag) const {
  if (tag == kSecondGunSlot)
    return hide1Node_.get();
  if (tag == kWingmanSlot)
    return hide2Node_.get();
  return slot(tag);
}

// Null for the wingman, for a missing child and for a child of another type; the second gun's
// effect sits under its own tag.
engine::ParticleSystemQuad* ReadyLayer::slotParticle(int tag) const {
  if (tag == kWingmanSlot)
    return nullptr;
  const int particleTag = tag == kSecondGunSlot ? kSecondGunParticleTag : kParticleTag;
  return dynamic_cast<engine::ParticleSystemQuad*>(child(slotPanel(tag), particleTag));
}

// Fills the loadout slot by slot. An id of 0 means an empty slot: the second gun then switches to
// its not-equipped look, while the first gun's panel is left as it was.
void ReadyLayer::initWithData() {
  for (int tag : {kFirstGunSlot, kSecondGunSlot}) {
    const int id = equippedId(tag);
    if (tag == kSecondGunSlot)
      showSecondGunState(id != 0);
    if (id != 0)
      showWeapon(tag, id, true);
  }
  // Without a knife the wingman's panel keeps what it showed; only the power is refreshed.
  const int knife = equippedId(kKnifeSlot);
  if (knife != 0) {
    showWeapon(kKnifeSlot, knife, false);
    showWingman();
  }
  if (powerLabel_)
    powerLabel_->setString(std::to_string(PlayerService::getInstance()->getPower(false)));
}

// The gun flag selects between the gun row and the knife row of the weapon. All checks come before
// the first change, so a weapon that cannot be shown leaves the panel with its earlier contents
// rather than half filled.
void ReadyLayer::showWeapon(int tag, int weaponId, bool gun) {
  const PlayerWeapons* weapon = WeaponsDao::getInstance()->findPlayerWeaponsById(weaponId);
  engine::Node* panel = slotPanel(tag);
  if (!weapon || !panel) {
    LOG_WARNING("preparation: weapon %d of slot %d is not shown", weaponId, tag);
    return;
  }
  const GunInfo* gunRow = gun ? weapon->getGunInfo() : nullptr;
  const WeaponInfo* knifeRow = gun ? nullptr : weapon->getWeaponInfo();
  // Just the row of the asked kind is tested, because the other pointer is null on purpose; the
  // expressions below must branch on the flag before using either.
  if (gun ? !gunRow : !knifeRow) {
    LOG_WARNING("preparation: weapon %d has no configuration row", weaponId);
    return;
  }
  const int rowId = gun ? gunRow->getId() : knifeRow->getId();
  static_cast<void>(UiService::getInstance()->showWeaponAnimation(  // a missing reveal is noted
      child(panel, kPictureTag), rowId, weapon->getLevel(), gun));
  auto* name = dynamic_cast<engine::Label*>(child(panel, kNameTag));
  if (name)
    name->setString(localised(gun ? gunRow->getName() : knifeRow->getName()));
  setPicture(child(panel, kQualityTag),
             DictionaryDao::getInstance()->findInfoPathValue(
                 "weapon_quality", gun ? gunRow->getMark() : knifeRow->getMark()));
  engine::Node* level = child(panel, kLevelTag);
  if (weapon->getSSLevel() > 0) {
    setText(level, "+" + std::to_string(weapon->getSSLevel()));
    // Placed only after the name's text is set, because the width must be that of the new name. A
    // name at x 100, 80 wide and anchored at 0.5 ends at 140, so the level goes to 165.
    if (level && name)
      level->setPositionX(name->getPositionX() +
                          name->getContentSize().width * (1.0f - name->getAnchorPoint().x) +
                          kLevelGap);
  } else {
    setText(level, "");
  }
  showStars(slot(tag), weapon->getLevel());
  setText(child(panel, kDamageTag), std::to_string(weapon->getWeaponsDps()));
  UiService::getInstance()->showSSEffect(slotParticle(tag), weapon->getSSLevel(),
                                         weapon->getSSLevel() != 0);
}

void ReadyLayer::showSecondGunState(bool equipped) {
  engine::Node* slotNode = slot(kSecondGunSlot);
  showNode(hide1Node_.get(), equipped);
  showNode(notEquipped1Sprite_.get(), !equipped);
  showNode(child(slotNode, kDetailsButtonTag), equipped);
  if (equipped) {
    setEquipButton(slotNode, "replace_des", false);
    return;
  }
  showNode(child(slotNode, kStarsTag), false);
  // The hint needs at least two owned guns; a single one does not raise it.
  setEquipButton(slotNode, "equip_des", WeaponsDao::getInstance()->userHaveGunNum() >= 2);
}

void ReadyLayer::showWingman() {
  engine::Node* holder = child(hide2Node_.get(), kPictureTag);
  if (holder)
    holder->removeAllChildren();
  wingmanFigure_.reset();
  const int id = equippedId(kWingmanSlot);
  WingmanDao* wingmen = WingmanDao::getInstance();
  // Each lookup runs only when the one before it succeeded: no id or an empty list means no owned
  // record, and no record means no row.
  const Wingman* owned =
      id != 0 && !wingmen->findAll().empty() ? wingmen->findEquieWingman(id) : nullptr;
  const WingmanInfo* row = owned ? wingmen->findWingmanData(id) : nullptr;
  // A row counts only if it carries the id asked for; anything else is treated as an empty slot.
  const bool shown = row && row->getId() == id;
  showNode(hide2Node_.get(), shown);
  showNode(notEquipped2Sprite_.get(), !shown);
  if (!shown) {
    showNode(child(slot(kWingmanSlot), kStarsTag), false);
    return;
  }
  wingmanFigure_ = WingmanBase::create(id, owned->getLevel(), nullptr);
  // If no figure can be made, the name, quality and stars below are still filled in.
  if (WingmanBase* figure = wingmanFigure_ ? wingmanFigure_->getWingman() : nullptr) {
    figure->setScale(static_cast<float>(row->getScale()) / kPercent);
    // A refused idle leaves the figure in its first one.
    static_cast<void>(figure->playAnimation(kWingmanIdle, 0, 0));
    if (holder)
      holder->addChild(figure);
  }
  setText(child(hide2Node_.get(), kNameTag), localised(row->getName()));
  setPicture(child(hide2Node_.get(), kQualityTag), DictionaryDao::getInstance()->findInfoPathValue(
                                                       "weapon_quality", row->getQualityType()));
  setText(child(hide2Node_.get(), kLevelTag), "");
  setText(child(hide2Node_.get(), kDamageTag), "");
  showStars(slot(kWingmanSlot), owned->getLevel());
}

// Expects children tagged 1 to kStarCount. Level 3 lights the first three, 0 lights none, and a
// level above kStarCount lights them all.
void ReadyLayer::showStars(engine::Node* slotNode, int level) {
  engine::Node* stars = child(slotNode, kStarsTag);
  // Turns the row back on after showSecondGunState or showWingman hid it for an empty slot.
  showNode(stars, true);
  for (int star = 1; star <= kStarCount; ++star) showNode(child(stars, star), star <= level);
}

void ReadyLayer::setEquipButton(engine::Node* slotNode, const char* titleKey, bool hint) {
  engine::Node* button = child(slotNode, kEquipButtonTag);
  setText(child(button, kButtonTitleTag), localised(titleKey));
  showNode(child(button, kButtonHintTag), hint);
}

void ReadyLayer::initEquipSkin() {
  UserSkinService* skins = UserSkinService::getInstance();
  const int skinId = skins->getUsingSkinId();
  const UserSkinInfo* info = skins->getSkinInfo(skinId);
  if (info)
    setPicture(heroGradeSprite_.get(),
               DictionaryDao::getInstance()->findInfoPathValue("skin_quality", info->getQuality()));
  // The tens digit picks the picture: id 123 gives 23, then 2, so the path ends in Role_Hero_2.png
  // before the language service adapts it. Ids that differ only in the last digit share it.
  setPicture(nameSprite1_.get(),
             LanguageService::getInstance()->returnLanguageImage(
                 ConfigFormat::format(kSkinNamePicture, kPathSize, (skinId % 100) / 10)));
  const UserSkin* owned = skins->getUserSkinState(skinId);
  // A skin without a user record counts as level 0 and shows no stars.
  const int level = owned ? owned->getLevel() : 0;
  for (int star = 1; star <= kStarCount; ++star)
    showNode(child(heroStarNode_.get(), star), star <= level);
  HeroPicture::fill(heroImageNode_.get());
}

// Works out each red dot anew and writes the result either way, so a dot that is no longer due
// goes out.
void ReadyLayer::checkTips() {
  WeaponsDao* weapons = WeaponsDao::getInstance();
  for (int tag : {kFirstGunSlot, kSecondGunSlot, kKnifeSlot}) {
    const int id = equippedId(tag);
    PlayerWeapons* weapon = id != 0 ? weapons->findPlayerWeaponsById(id) : nullptr;
    bool due = false;
    // An empty slot, an unknown weapon or a refusal from isShowTipsExceptBuy leaves the dot off;
    // past this gate, knives and guns are asked about their upgrades through separate checks.
    if (weapon && weapons->isShowTipsExceptBuy(weapon)) {
      due = tag == kKnifeSlot
                ? weapons->isKnifeCanLevelUp(weapon) || weapons->isKnifeCanStrengthen(weapon)
                : weapons->isGunCanLevelUp(weapon) || weapons->isGunCanStrengthen(weapon);
    }
    showNode(child(child(slot(tag), kDetailsButtonTag), kButtonHintTag), due);
  }
  WingmanDao* wingmen = WingmanDao::getInstance();
  const int wingmanId = equippedId(kWingmanSlot);
  const WingmanInfo* wingman = wingmanId != 0 ? wingmen->findWingmanData(wingmanId) : nullptr;
  const bool wingmanDue =
      wingman && wingman->getId() == wingmanId && wingmen->isShowTipsExceptBuy(wingman) &&
      (wingmen->isWingmanCanLevelUp(wingman) || wingmen->isWingmanCanQualityUp(wingman));
  showNode(child(child(slot(kWingmanSlot), kDetailsButtonTag), kButtonHintTag), wingmanDue);
  UserSkinService* skins = UserSkinService::getInstance();
  // Either reason is enough: a skin that can be bought while buying tips are on, or a tip that has
  // nothing to do with buying.
  const bool skinDue = (skins->getIsBuySkinTipsShow() && skins->isCanBuySkin(nullptr)) ||
                       skins->isShowSkinTipsExceptBuy();
  showNode(child(heroReplaceControl_.get(), kButtonHintTag), skinDue);
}

void ReadyLayer::checkFunction() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  showNode(heroReplaceControl_.get(), dictionary->findIntValue("isSkinOpen") != 0);
  engine::Node* wingmanSlot = slot(kWingmanSlot);
  engine::Node* details = child(wingmanSlot, kDetailsButtonTag);
  engine::Node* equip = child(wingmanSlot, kEquipButtonTag);
  // PvP shuts the wingman slot whatever the switch says.
  const bool closed = kind_ == READYLAYER_PVP || dictionary->findIntValue("isWingmanOpen") == 0;
  showNode(unlockColor_.get(), closed);
  if (closed) {
    showNode(details, false);
    showNode(equip, false);
    return;
  }
  // With the feature open but no wingman owned, the cover is gone and both buttons stay hidden, as
  // there is nothing to equip or inspect.
  if (!WingmanDao::getInstance()->isOwnSomeWingman()) {
    showNode(details, false);
    showNode(equip, false);
    return;
  }
  const bool equipped = equippedId(kWingmanSlot) != 0;
  showNode(details, equipped);
  showNode(equip, true);
  // One button serves both cases: an empty slot offers to equip and shows the hint, a filled one
  // offers a replacement without it.
  setEquipButton(wingmanSlot, equipped ? "replace_des" : "equip_des", !equipped);
}

void ReadyLayer::updateGoldAndDiamond() {
  PlayerService* player = PlayerService::getInstance();
  if (moneyLabel_)
    moneyLabel_->setString(std::to_string(player->getMoney()));
  if (diamondsLabel_)
    diamondsLabel_->setString(std::to_string(player->getDiamond()));
  // The dots are refreshed along with the balances, so callers need not run checkTips themselves.
  checkTips();
}
