/*
 * Fills a reward cell with a picture, count, frame and sparkle, and runs the highlight of a
 * claimable sign-in reward. Fills that start from a goods id or row meet in showGoods, which
 * either blanks the cell or calls the picture-based initCell; that one sorts the picture by its
 * path and draws a wingman, a weapon or a plain icon. The texts and quality stored by the last
 * fill are what onClick later hands to the details popup. A cell can be filled again, so the
 * drawing steps remove or reuse what an earlier fill left.
 */
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"

#include "Dao/DictionaryDao.h"
#include "Dao/PlayerLoginDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/CatalogueGoods.h"
#include "GameUI/Sprite/GoodsSprite.h"
#include "GameUI/Sprite/Wingman/WingmanFigure.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Model/Config/RouletteInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "Util/NullSafeNodes.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ScrollView.h"

namespace {

// The treasure boxes, shown smaller than the other goods.
constexpr int kFirstBoxId = 810;
constexpr int kLastBoxId = 813;
constexpr float kBoxScale = 0.45f;
// A wingman's figure at this share of its configured scale (in hundredths).
constexpr float kWingmanShare = 0.8f;
// The goods types of knives and guns, which sparkle as sign-in rewards.
constexpr int kKnifeType = 3;
constexpr int kGunType = 4;
// The sign-in highlight: its first picture, the pattern of its frames, their number and time.
const char* const kHighlightKey = "GX_DG1";
const char* const kHighlightFramesKey = "GX_DG";
constexpr int kHighlightFrames = 8;
constexpr float kHighlightFrameSeconds = 0.1f;
// Claims of a month after which no highlight starts.
constexpr int kLastClaimableDay = 30;
const char* const kVipBadgeTextKey = "VIP_QIANDAO";
constexpr int kVipBadgeLabelTag = 1;
constexpr int kNumberOutlineWidth = 1;
constexpr std::size_t kBadgeTextBytes = 64;
// The cell as its warnings name it.
constexpr const char* kScreenName = "the reward icon cell";

[[nodiscard]] bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

using null_safe::setShown;

std::string translated(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

}  // namespace

const EveryDayRewardCell::Members& EveryDayRewardCell::members() {
  static const Members table = {{"numberLabel", &EveryDayRewardCell::numberLabel_},
                                {"vipLabel", &EveryDayRewardCell::vipLabel_},
                                {"outSprite", &EveryDayRewardCell::outSprite_},
                                {"receiveSprite", &EveryDayRewardCell::receiveSprite_},
                                {"weaponNode1", &EveryDayRewardCell::weaponNode1_},
                                {"weaponNode2", &EveryDayRewardCell::weaponNode2_},
                                {"weaponNode3", &EveryDayRewardCell::weaponNode3_},
                                {"clickControl", &EveryDayRewardCell::clickControl_},
                                {"particleFX", &EveryDayRewardCell::particleFX_}};
  return table;
}

const EveryDayRewardCell::Selectors& EveryDayRewardCell::selectors() {
  static const Selectors table = {{"onClick", &EveryDayRewardCell::onClick}};
  return table;
}

// A press, or a drag back onto the cell, asks for the details of the last fill. Any other event
// that arrives here passes false with empty values, so the details do not outlast the press.
void EveryDayRewardCell::onClick(engine::Ref* /*sender*/, engine::Control::EventType event) {
  using Event = engine::Control::EventType;
  UiService* ui = UiService::getInstance();
  if (event == Event::TOUCH_DOWN || event == Event::DRAG_ENTER)
    ui->showGoodsDetails(true, this, picture_, nameText_, descText_, quality_, itemId_);
  else
    ui->showGoodsDetails(false, this, "", "", "", 0, 0);
}

void EveryDayRewardCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  setShown(vipLabel_.get(), false);
  if (numberLabel_)
    numberLabel_->enableOutline(engine::Color4B::BLACK, kNumberOutlineWidth);
  if (particleFX_) {
    resetParticles(particleFX_.get());
    // The sparkle's particles move with the cell (a scrolled list moves them along).
    particleFX_->setPositionType(engine::ParticleSystemQuad::PositionType::GROUPED);
    // The node stays visible but does not emit, so setSparkle only has to restart or stop the
    // system and never touches visibility.
    particleFX_->stopSystem();
    particleFX_->setVisible(true);
  }
  // A list under the cell must still receive the drag.
  setSwallow(false);
}

void EveryDayRewardCell::onEnter() {
  CCBLayer::onEnter();
  // Starts the loop on a highlight that has none. Without a highlight, or with its loop already
  // attached, this does nothing, so entering again does not stack a second loop.
  playAnima();
}

// Sorts by parts of the path, and the order matters: "jinzhan_251" and "jinzhan_252" also contain
// "jinzhan_", so they must be tested first. A path with "jinzhan_252" gives kSpecialKnife, one
// with "jinzhan_103" gives kKnife, and one with none of the parts gives kOther.
EveryDayRewardCell::Kind EveryDayRewardCell::kindOf(const std::string& picture) {
  if (contains(picture, "lj_"))
    return Kind::kWingman;
  if (contains(picture, "qiang_"))
    return Kind::kGun;
  if (contains(picture, "jinzhan_251") || contains(picture, "jinzhan_252"))
    return Kind::kSpecialKnife;
  if (contains(picture, "jinzhan_"))
    return Kind::kKnife;
  return Kind::kOther;
}

void EveryDayRewardCell::initCell(const std::string& picture, const std::string& nameKey,
                                  const std::string& descKey, int quality, int count, int goodsId) {
  // Must come before showPicture, which may add a new figure under the same name. It also clears
  // the old figure when the new goods is not a wingman.
  dropWingman();
  setItemId(goodsId);
  const bool sparkles = showPicture(kindOf(picture), picture, goodsId);
  picture_ = picture;
  nameText_ = translated(nameKey);
  descText_ = translated(descKey);
  quality_ = quality;
  setCount(count);
  // The quality selects the frame picture by number: quality 3 loads
  // "ui/huodong/huodong_wupinkuang_3.png".
  if (outSprite_)
    outSprite_->setTexture("ui/huodong/huodong_wupinkuang_" + std::to_string(quality) + ".png");
  setSparkle(sparkles);
}

// A null slot leaves the cell as it was, whereas a slot whose goods is not in the catalogue blanks
// it through showGoods.
void EveryDayRewardCell::initCell(const RouletteInfo* slot) {
  if (slot)
    initCellOfOnline(slot->getGoodsId(), slot->getGoodsCount());
}

void EveryDayRewardCell::initCellOfOnline(int goodsId, int count) {
  showGoods(CatalogueGoods::find(goodsId, kScreenName), count);
}

void EveryDayRewardCell::showGoods(const GoodsInfo* goods, int count) {
  if (!goods) {
    showNothing();
    return;
  }
  // The row's level serves as the cell's quality, and so picks the frame as well.
  initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(), goods->getLevel(), count,
           goods->getId());
}

// Takes away the picture, badge, count, sparkle and stored texts of an earlier fill, so that a
// reused cell neither shows nor describes the previous goods. The icon is only hidden, which lets
// showIcon find it by name and use it again.
void EveryDayRewardCell::showNothing() {
  dropWingman();
  engine::Node* back = background();
  setShown(back ? back->getChildByName(kIconName) : nullptr, false);
  for (engine::Node* place : {weaponNode1_.get(), weaponNode2_.get(), weaponNode3_.get()})
    setShown(place, false);
  setShown(vipLabel_.get(), false);
  setItemId(0);
  setVipLevel(0);
  picture_.clear();
  nameText_.clear();
  descText_.clear();
  quality_ = 0;
  setCount(0);
  setSparkle(false);
}

void EveryDayRewardCell::initCell(const LoginRewordsInfo* reward) {
  if (!reward)
    return;
  const GoodsInfo* goods = CatalogueGoods::find(reward->getGoodsId(), kScreenName);
  showGoods(goods, reward->getCount());
  // showGoods has already blanked the cell; the badge and the type check below need a real row.
  if (!goods)
    return;
  const int vipLevel = reward->getVipLvL();
  // Level 0 means the reward has no VIP bonus, and the badge is hidden in the else branch.
  if (vipLevel != 0 && vipLabel_) {
    vipLabel_->setVisible(true);
    // The badge's text is found by tag and checked by type. If no such label exists, the badge
    // still appears, with its text unchanged.
    auto* text = dynamic_cast<engine::Label*>(vipLabel_->getChildByTag(kVipBadgeLabelTag));
    if (text) {
      const std::string pattern =
          DictionaryDao::getInstance()->findInfoStringValue(kVipBadgeTextKey);
      text->setString(ConfigFormat::format(pattern, kBadgeTextBytes, vipLevel));
    }
    setVipLevel(vipLevel);
  } else {
    setShown(vipLabel_.get(), false);
  }
  // initCell decided the sparkle from the picture's path; this decides from the goods type. A
  // knife or gun therefore sparkles even when its path matches none of the weapon patterns.
  if (goods->getType() == kKnifeType || goods->getType() == kGunType)
    runParticleSystem();
}

// Shows the one place that suits the kind, hides the others and returns whether the cell should
// sparkle, which is true for weapons only.
bool EveryDayRewardCell::showPicture(Kind kind, const std::string& picture, int goodsId) {
  engine::Node* icon = background() ? background()->getChildByName(kIconName) : nullptr;
  engine::Node* weaponNodes[] = {weaponNode1_.get(), weaponNode2_.get(), weaponNode3_.get()};
  engine::Node* shownWeapon = kind == Kind::kGun            ? weaponNodes[0]
                              : kind == Kind::kSpecialKnife ? weaponNodes[1]
                              : kind == Kind::kKnife        ? weaponNodes[2]
                                                            : nullptr;
  // For wingmen and icons shownWeapon is null, so all three holders are hidden; the first test
  // keeps an unbound holder from matching that null.
  for (engine::Node* place : weaponNodes) setShown(place, place && place == shownWeapon);
  // For kOther the icon is left to showIcon, which makes it visible again or creates it.
  if (kind != Kind::kOther)
    setShown(icon, false);
  switch (kind) {
    case Kind::kWingman:
      showWingman(picture, goodsId);
      return false;
    case Kind::kGun:
    case Kind::kSpecialKnife:
    case Kind::kKnife:
      showWeapon(shownWeapon, goodsId);
      return true;
    case Kind::kOther:
      showIcon(picture, goodsId);
      return false;
  }
  return false;
}

// Half the cell's own size, so a cell of 100 by 80 gives (50, 40).
engine::Vec2 EveryDayRewardCell::centre() const {
  const engine::Size& size = getContentSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}

void EveryDayRewardCell::showWingman(const std::string& picture, int goodsId) {
  engine::Node* back = background();
  if (!back)
    return;
  // The database answers a record of id -1 for a missing row, and null when it cannot be read.
  const WingmanInfo* wingman = WingmanDao::getInstance()->findWingmanData(goodsId);
  if (!wingman || wingman->getId() != goodsId) {
    LOG_WARNING("%s: wingman %d has no WingmanInfo row; its figure is not shown", kScreenName,
                goodsId);
    return;
  }
  wingman_ = wingman_figure::make(goodsId, wingman_figure::kPrizeIdle, kScreenName);
  // If no animated figure can be made, a still sprite of the picture takes its place, under the
  // same name and at the same scale.
  engine::Node* figure = wingman_ ? static_cast<engine::Node*>(wingman_->getWingman())
                                  : engine::Sprite::create(picture);
  if (!figure)
    return;
  // dropWingman finds the figure by this name alone; without it the next fill would put a second
  // figure on top.
  figure->setName(kWingmanName);
  figure->setPosition(centre());
  // The configured scale is in hundredths: 150 becomes 1.5 and, at the 0.8 share, 1.2.
  figure->setScale(static_cast<float>(wingman->getScale()) / 100.0f * kWingmanShare);
  back->addChild(figure);
}

// Takes the figure off the background first and then releases the object it came from. The release
// happens even when there is no background or no named figure.
void EveryDayRewardCell::dropWingman() {
  engine::Node* back = background();
  if (engine::Node* figure = back ? back->getChildByName(kWingmanName) : nullptr)
    figure->removeFromParent();
  wingman_.reset();
}

void EveryDayRewardCell::showWeapon(engine::Node* place, int weaponId) {
  if (!place)
    return;
  // Empties the holder first, since a refill would otherwise stack the new weapon on the old one.
  // If no sprite can be made for the frame, the holder stays empty.
  place->removeAllChildren();
  const std::string frame = GoodsSprite::getInstance()->getGunsImage(weaponId, 0);
  if (engine::Sprite* weapon = engine::Sprite::createWithSpriteFrameName(frame))
    place->addChild(weapon);
}

void EveryDayRewardCell::showIcon(const std::string& picture, int goodsId) {
  engine::Node* back = background();
  if (!back)
    return;
  // Both ends belong to the range: goods 810 and 813 are drawn at 0.45, goods 814 at full size.
  const bool box = goodsId >= kFirstBoxId && goodsId <= kLastBoxId;
  auto* icon = dynamic_cast<engine::Sprite*>(back->getChildByName(kIconName));
  if (icon) {
    icon->setVisible(true);
    icon->setTexture(picture);
    // The scale is set in both cases because the same sprite may have shown a box before; without
    // the 1.0 the next goods would stay shrunk.
    icon->setScale(box ? kBoxScale : 1.0f);
    return;
  }
  icon = engine::Sprite::create(picture);
  if (!icon)
    return;
  // The name lets later fills reuse this sprite, and lets showPicture and showNothing hide it.
  icon->setName(kIconName);
  icon->setPosition(centre());
  if (box)
    icon->setScale(kBoxScale);
  back->addChild(icon);
}

void EveryDayRewardCell::setCount(int count) {
  // A single item carries no number: counts below 2 give an empty text, while 5 gives "x5".
  if (numberLabel_)
    numberLabel_->setString(count < 2 ? "" : "x" + std::to_string(count));
}

void EveryDayRewardCell::setSparkle(bool on) {
  if (!particleFX_)
    return;
  if (on)
    particleFX_->resetSystem();
  else
    particleFX_->stopSystem();
}

void EveryDayRewardCell::runParticleSystem() {
  setSparkle(true);
}

// Adds the still first picture of the highlight; playAnima sets it moving. The tag check keeps it
// to one per cell. The sprite is a child of the cell itself, not of the background, although it is
// centred by the background's size when there is one.
void EveryDayRewardCell::initAnimation() {
  if (getChildByTag(kHighlightTag))
    return;
  const std::string picture = DictionaryDao::getInstance()->findInfoPathValue(kHighlightKey);
  engine::Sprite* highlight = engine::Sprite::create(picture);
  if (!highlight)
    return;
  const engine::Node* back = background();
  const engine::Size size = back ? back->getContentSize() : getContentSize();
  highlight->setTag(kHighlightTag);
  highlight->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  addChild(highlight);
}

void EveryDayRewardCell::playAnima() {
  engine::Node* highlight = getChildByTag(kHighlightTag);
  // Needs the sprite from initAnimation. A loop that is already attached is left running, not
  // restarted.
  if (!highlight || highlight->getActionByTag(kHighlightActionTag))
    return;
  engine::Animate::Frames frames;
  // The frame numbers run from 1 to 8, and at 0.1 s each one round takes 0.8 s.
  for (int frame = 1; frame <= kHighlightFrames; ++frame) {
    const std::string path =
        DictionaryDao::getInstance()->findInfoPathValue(kHighlightFramesKey, frame);
    frames.emplace_back(engine::SpriteFrame::createWithTexture(
        engine::TextureCache::getInstance()->addImage(path)));
  }
  engine::Animate* animate = engine::Animate::create(frames, kHighlightFrameSeconds, true);
  engine::RepeatForever* loop = engine::RepeatForever::create(animate);
  // Without a loop the highlight stays on the cell as a still picture.
  if (!loop)
    return;
  // This tag is what the check at the top looks for on the next call.
  loop->setTag(kHighlightActionTag);
  highlight->stopAllActions();
  highlight->runAction(loop);
}

// Removes the sprite along with its loop, so initAnimation has to run again before playAnima can
// show anything.
void EveryDayRewardCell::stopAnimathion() {
  if (engine::Node* highlight = getChildByTag(kHighlightTag)) {
    highlight->stopAllActions();
    highlight->removeFromParent();
  }
}

void EveryDayRewardCell::setToRewarded() {
  setShown(receiveSprite_.get(), true);
  stopAnimathion();
}

// Marks the cell as received once anything has been claimed, then highlights it if today's claim
// is still open. The order matters, because setToRewarded removes the highlight. With 5 claims and
// today's still open, the cell ends up with both the mark and the highlight; with 31 claims it
// gets the mark alone.
void EveryDayRewardCell::refreshUI() {
  PlayerLoginDao* signIn = PlayerLoginDao::getInstance();
  const int claimed = signIn->alreadyGetCount();
  if (claimed > 0)
    setToRewarded();
  if (claimed <= kLastClaimableDay && signIn->canGetToday()) {
    // The old highlight is removed first; otherwise initAnimation and playAnima would both find it
    // and leave its loop where it was.
    stopAnimathion();
    initAnimation();
    playAnima();
  }
}

void EveryDayRewardCell::setScrollView(engine::ScrollView* view) {
  if (clickControl_)
    clickControl_->setScrollView(view);
}

// onNodeLoaded has already set this to false, so a caller that wants the cell to keep its touches
// must call this after the cell is read.
void EveryDayRewardCell::setSwallow(bool swallow) {
  if (clickControl_)
    clickControl_->setSwallowTouches(swallow);
}

void EveryDayRewardCell::setShowTips(bool show) {
  setShown(clickControl_.get(), show);
}

// The control's visibility is the only record of this setting, so a cell without the control
// reports false whatever was set.
bool EveryDayRewardCell::getShowTips() const {
  return clickControl_ && clickControl_->isVisible();
}
