// The level-up dialog's fills: a weapon's, a skin's and a wingman's figures now, after the next
// step and at level 5, the price, the pieces and the offer.
#include <cstdio>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Upgrade/UpgradeDialog.h"
#include "GameUI/Layer/Upgrade/UpgradePrices.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/AttackNature.h"
#include "Model/Data/PlayerProps.h"
#include "Model/Data/PlayerWeapons.h"
#include "Model/Data/UserSkin.h"
#include "Model/Data/Wingman.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"

namespace {

// Tags are looked up among the children of one parent, so 2 can be both the price text under
// `upgrade1Control_` and the count label under `partsNode_`.
constexpr int kPriceTag = 2;
constexpr int kCurrencyTag = 3;
constexpr int kPiecesLabelTag = 2;
constexpr int kPiecesCellTag = 3;
constexpr int kFigureTags = 5;
constexpr int kLastLevel = UpgradeDialog::kMaxLevel;
constexpr int kGrenadeUnit = 10000;
constexpr const char* kWingmanIdle = "wait_1";
// A model is added to its holder under this name, and the next fill finds it by the same name to
// remove it.
constexpr const char* kModelNames[2] = {"wingmanBase1", "wingmanBase2"};

// A null parent, a missing tag and a child that is not a label are all passed over silently, so
// the fills can write to panels that a layout lacks.
void setChildText(engine::Node* parent, int tag, const std::string& text) {
  engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
  if (auto* label = dynamic_cast<engine::Label*>(child))
    label->setString(text);
}

std::string signedText(const char* prefix, int value) {
  return prefix + std::to_string(value);
}

// A grenade's damage: whole up to 9999, in ten thousands ("w") from 10000 on.
std::string grenadeText(const char* prefix, int value) {
  if (value < kGrenadeUnit)
    return signedText(prefix, value);
  // %g drops trailing zeros and keeps six significant digits: 12500 gives "1.25w" and 20000 gives
  // "2w".
  char text[64];
  std::snprintf(text, sizeof text, "%s%gw", prefix,
                static_cast<double>(value) / static_cast<double>(kGrenadeUnit));
  return text;
}

// The damage per second of the weapon at that level and strengthen level, put back after.
int dpsAt(PlayerWeapons& weapon, int level, int ssLevel) {
  // `getWeaponsDps` takes no level, so the row itself is changed for the length of the call. Both
  // values must go back before anything else reads the row; a return added in between would leave
  // the player's weapon at the wrong level.
  const int keptLevel = weapon.getLevel();
  const int keptSs = weapon.getSSLevel();
  weapon.setLevel(level);
  weapon.setSSLevel(ssLevel);
  const int dps = weapon.getWeaponsDps();
  weapon.setLevel(keptLevel);
  weapon.setSSLevel(keptSs);
  return dps;
}

void setSprite(engine::Sprite* sprite, const std::string& picture) {
  if (sprite)
    static_cast<void>(sprite->setTexture(picture));
}

}  // namespace

void UpgradeDialog::setPriceButton(const std::string& price, const std::string& icon) {
  setChildText(upgrade1Control_.get(), kPriceTag, price);
  engine::Node* currency =
      upgrade1Control_ ? upgrade1Control_->getChildByTag(kCurrencyTag) : nullptr;
  // `icon` is a dictionary key such as "GOLDICON_2", not a path; the path is looked up here.
  if (auto* sprite = dynamic_cast<engine::Sprite*>(currency))
    static_cast<void>(sprite->setTexture(DictionaryDao::getInstance()->findInfoPathValue(icon)));
}

void UpgradeDialog::showPieces(int owned, int needed) {
  if (!partsNode_)
    return;
  setChildText(partsNode_.get(), kPiecesLabelTag,
               std::to_string(owned) + "/" + std::to_string(needed));
  // A need of 0 counts as met and fills the bar, which also avoids dividing by zero. The cast
  // comes before the division to keep the fraction: 15 of 30 gives 50, where whole numbers would
  // give 0.
  if (piecesBar_)
    piecesBar_->setPercentage(needed > 0 ? static_cast<float>(owned) / needed * 100.0f : 100.0f);
}

void UpgradeDialog::initWithWeapon() {
  PlayerWeapons* row = weapon();
  if (!row)
    return;
  const int id = row->getId();
  const int level = row->getLevel();
  const int ss = row->getSSLevel();
  const bool gun = !upgrade_prices::isKnife(*row);
  const int mark = upgrade_prices::markOf(*row);
  UiService* ui = UiService::getInstance();
  static_cast<void>(ui->showWeaponAnimation(gun1Node_.get(), id, level + 1, gun));
  static_cast<void>(ui->showWeaponAnimation(gun2Node_.get(), id, kLastLevel, gun));
  ui->runFloatAction(gun1Node_.get());
  ui->runFloatAction(gun2Node_.get());
  price_ = upgrade_prices::weaponPrice(*row);
  // Only a knife swaps this picture; for a gun the one from the layout stays.
  if (!gun) {
    setSprite(explain2Sprite_.get(), LanguageService::getInstance()->returnLanguageImage(
                                         "ui/Text_CH/Weapon_Text_Weapon_2.png"));
  }
  const int now = dpsAt(*row, level, ss);
  const int strengthened = dpsAt(*row, level, ss + 1);
  // Tags 1 and 2 hold the damage now and the gain by level; tags 3 and 4 hold the gain of one more
  // strengthen level, before and after that step. With 100 now, 130 at the target level, 110
  // strengthened and 145 with both, a panel reads 100, + 30, 10 and >>>15.
  for (int panel = 1; panel <= 2; ++panel) {
    const int target = panel == 1 ? level + 1 : kLastLevel;
    const int raised = dpsAt(*row, target, ss);
    const int both = dpsAt(*row, target, ss + 1);
    engine::Node* node = getUpgradePanel(panel);
    setChildText(node, 1, std::to_string(now));
    setChildText(node, 2, signedText("   +  ", raised - now));
    setChildText(node, 3, std::to_string(strengthened - now));
    setChildText(node, 4, signedText(">>>", both - raised));
  }
  setPriceButton(std::to_string(price_),
                 upgrade_prices::paysInDiamonds(*row) ? "DIAMONDICON" : "GOLDICON_2");
  showOffer(id);
  const int pieces = GoodsDao::kFirstPiece + mark;
  // The pieces' goods id is the first piece id plus the weapon's mark, the same sum `updatePiece`
  // uses to count them. Without a goods row the cell is left as it is.
  if (engine::Node* cell = partsNode_ ? partsNode_->getChildByTag(kPiecesCellTag) : nullptr) {
    GoodsInfo* goods = GoodsDao::getInstance()->findById(pieces);
    if (auto* icon = dynamic_cast<EveryDayRewardCell*>(cell); icon && goods)
      icon->initCell(goods->getGoodPath(), "", "", goods->getLevel(), 0, pieces);
  }
  updatePiece();
  checkTips();
}

// Runs at the end of the weapon fill and again on each "update_piece" notice, so the count follows
// pieces gained while the dialog is open. For a skin or a wingman it returns at once.
void UpgradeDialog::updatePiece() {
  PlayerWeapons* row = weapon();
  if (!row)
    return;
  PlayerProps* owned =
      GoodsDao::getInstance()->getPlayerProps(GoodsDao::kFirstPiece + upgrade_prices::markOf(*row));
  showPieces(owned ? owned->getNum() : 0, upgrade_prices::piecesNeeded(*row));
}

void UpgradeDialog::initWithSkin() {
  UserSkin* row = skin();
  if (!row)
    return;
  UserSkinService* skins = UserSkinService::getInstance();
  const int id = row->getUserSkinId();
  const int level = row->getLevel();
  // The role is the tens digit of the id: 123 % 100 is 23, and 23 / 10 is 2, so the pictures end
  // in "_2.png".
  const int role = id % 100 / 10;
  const std::string rolePicture = "ui/Hero/Hero_Role_" + std::to_string(role) + ".png";
  const std::string starPicture = "ui/Hero/Hero_UpStar_" + std::to_string(role) + ".png";
  for (engine::Sprite* sprite : {nameSprite1_.get(), nameSprite2_.get()})
    setSprite(sprite, rolePicture);
  for (engine::Sprite* sprite : {hero1Sprite_.get(), hero2Sprite_.get()})
    setSprite(sprite, starPicture);
  const int grenade = skins->getGrenadeDamage(id, level);
  const int armour = skins->getArmor(id, level);
  // `getSkinHp` takes the level first and the id second, the reverse of the two calls above. Both
  // are whole numbers, so a swap would compile without a word.
  const int health = skins->getSkinHp(level, id);
  for (int panel = 1; panel <= 2; ++panel) {
    const int target = panel == 1 ? level + 1 : kLastLevel;
    engine::Node* node = getHeroPanel(panel);
    setChildText(node, 1, grenadeText("", grenade));
    // The gain is shortened on its own, not together with the total: 12000 now and 13500 at the
    // target read "1.2w" and "+1500".
    setChildText(node, 2, grenadeText("+", skins->getGrenadeDamage(id, target) - grenade));
    setChildText(node, 3, std::to_string(armour));
    setChildText(node, 4, signedText("+", skins->getArmor(id, target) - armour));
    setChildText(node, 5, std::to_string(health));
    setChildText(node, 6, signedText("+", skins->getSkinHp(target, id) - health));
  }
  price_ = skins->getUserSkinStar(id);
  char price[64];
  // The test is "above", so a price of exactly 10000 is written out in full, while 15000 becomes
  // "1.5w".
  if (price_ > kGrenadeUnit)
    std::snprintf(price, sizeof price, "%gw", static_cast<double>(price_) / kGrenadeUnit);
  else
    std::snprintf(price, sizeof price, "%g", static_cast<double>(price_));
  // Only the price text is set, not through `setPriceButton`, so the currency picture of the
  // layout stays for skins.
  setChildText(upgrade1Control_.get(), kPriceTag, price);
  showOffer(id);
  checkTips();
}

void UpgradeDialog::showWingmanModels(int wingmanId, int level) {
  engine::Node* holders[2] = {gun1Node_.get(), gun2Node_.get()};
  const int levels[2] = {level, kLastLevel};
  for (int i = 0; i < 2; ++i) {
    if (!holders[i])
      continue;
    // The fill can run again on the same dialog, so the former model goes first; otherwise the new
    // one would be drawn on top of it.
    if (engine::Node* old = holders[i]->getChildByName(kModelNames[i]))
      old->removeFromParent();
    // The holder receives only the node from `getWingman`, so the array keeps a reference to the
    // `WingmanBase` it came from.
    wingmanModels_[i] = WingmanBase::create(wingmanId, levels[i], nullptr);
    WingmanBase* shown = wingmanModels_[i] ? wingmanModels_[i]->getWingman() : nullptr;
    if (!shown)
      continue;
    shown->setName(kModelNames[i]);
    // A refused idle leaves the model in its first one.
    static_cast<void>(shown->playAnimation(kWingmanIdle, 0, 0));
    holders[i]->addChild(shown);
  }
}

void UpgradeDialog::initWithWingman() {
  WingmanInfo* info = wingman();
  Wingman* owned = info ? WingmanDao::getInstance()->findEquieWingman(info->getId()) : nullptr;
  // Covers both an item of another kind and a wingman the player does not own, since `owned` is
  // null in either case.
  if (!owned)
    return;
  const int id = info->getId();
  const int level = owned->getLevel();
  showWingmanModels(id, level);
  // Builds a model at the given level just to read its gun attack, and the reference is dropped on
  // return. A model that cannot be made counts as 0.
  auto attackAt = [id](int at) {
    engine::RefPtr<WingmanBase> model = WingmanBase::create(id, at, nullptr);
    return model ? model->getWingman()->getAtt(AttackNature::WEAPON_GUN) : 0;
  };
  const int now = attackAt(level);
  const std::string effect = DictionaryDao::getInstance()->findInfoStringValue(
      info->getIsZhiliao() != 0 ? "ZHILIAO" : "SHANGHAI");
  for (engine::Label* label : {hurtTypeLabel1_.get(), hurtTypeLabel2_.get()}) {
    if (label)
      label->setString(effect);
  }
  for (int panel = 1; panel <= 2; ++panel) {
    engine::Node* node = getUpgradePanel(panel);
    const int target = panel == 1 ? level + 1 : kLastLevel;
    setChildText(node, 1, std::to_string(now));
    setChildText(node, 2, signedText("+", attackAt(target) - now));
    // The weapon fill puts strengthen figures under tags 3 and 4. This fill has none, so both are
    // emptied and the child with tag 5 is hidden.
    setChildText(node, 3, "");
    setChildText(node, 4, "");
    if (engine::Node* hidden = node ? node->getChildByTag(kFigureTags) : nullptr)
      hidden->setVisible(false);
  }
  // Priced from the level now, not the target level, and kept in `price_` so that the button shows
  // the same number `getPrice` returns.
  price_ = upgrade_prices::wingmanPrice(*info, level);
  setPriceButton(std::to_string(price_), "GOLDICON_2");
  showOffer(id);
  checkTips();
}
