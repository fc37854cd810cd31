/*
 * Shows the player's VIP level and progress, a page of privileges and rewards for each level, and
 * the entry to the VIP boss. Loading builds the pages and number labels once; initWithData then
 * refreshes the figures on each entry and on each update notification. pageIndex_ is the shared
 * state: it counts from 0, names level pageIndex_ + 1, and decides which reward the receive button
 * tests and grants. The description pages lead, and the reward pages and button follow them
 * through onPagePositionChanged. bossMode_ picks both the boss picture and the battle mode.
 */
#include "GameUI/Layer/Vip/VipLayer.h"

#include <algorithm>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/VipInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/CCPageControl.h"
#include "Util/ConfigFormat.h"
#include "Util/RichLabel.h"
#include "Util/SceneManager.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ProgressTimer.h"

namespace {

const char* const kUpdate = "update_vip_level";
const char* const kPage = "VipLayerPage";
const char* const kRewardTakenKey = "vip%dget";
const char* const kBarPicture = "ui/vip/vip_jindutiao_3.jpg";
constexpr int kDigitWidth = 35;
constexpr int kDigitHeight = 44;
// A white text run of the default font at size 12 (RichLabel's markup).
const char* const kDescriptionStyle = "1||||12|";
const char* const kLineBreak = "#0#";
constexpr float kDescriptionSpacing = 10.0f;
constexpr float kDescriptionMargin = 20.0f;
constexpr int kRewardsPerLevel = 4;
constexpr int kMallDiamondPage = 2;
constexpr int kLevelRewardEvent = 710000;
constexpr int kDiamondRewardSource = 5;
constexpr float kBossScale = 0.75f;
constexpr float kBossSpeed = 0.33f;
constexpr float kBossShiftX = 106.0f;
constexpr float kInfernoBlinkSeconds = 1.0f;

struct BossLook {
  const char* title;
  const char* background;
  const char* armature;
  const char* armatureFile;
};

// Any mode other than the inferno boss gets the normal look. The looks are static, so the returned
// reference stays valid.
const BossLook& bossLook(int mode) {
  static const BossLook normal = {"ui/Text_CH/VIP_Text_Normal.png", "ui/vip/vip_bossdi_1.jpg",
                                  "nianshou", "armature/role/nianshou/nianshou.ExportJson"};
  static const BossLook inferno = {"ui/Text_CH/VIP_Text_Inferno.png", "ui/vip/vip_bossdi_2.jpg",
                                   "nianshou_2", "armature/role/nianshou_2/nianshou_2.ExportJson"};
  return mode == VipLayer::kInfernoBoss ? inferno : normal;
}

// Level 3 gives "vip3get". The reward mark is written and read through this one key, so a changed
// format would make rewards already taken look untaken.
std::string rewardKey(int level) {
  return ConfigFormat::format(kRewardTakenKey, 32, level);
}

bool rewardTaken(int level) {
  return DictionaryDao::getInstance()->findIntValue(rewardKey(level)) != 0;
}

void clickSound() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

}  // namespace

const VipLayer::Members& VipLayer::members() {
  static const Members table = {{"upNode", &VipLayer::upNode_},
                                {"leftNode", &VipLayer::leftNode_},
                                {"rightNode", &VipLayer::rightNode_},
                                {"vip_1Node", &VipLayer::vip1Node_},
                                {"vip_2Node", &VipLayer::vip2Node_},
                                {"bossNode", &VipLayer::bossNode_},
                                {"conditionLabel", &VipLayer::conditionLabel_},
                                {"frequencyLabel", &VipLayer::frequencyLabel_},
                                {"stripNode", &VipLayer::stripNode_},
                                {"patternSprite", &VipLayer::patternSprite_},
                                {"backgroundSprite", &VipLayer::backgroundSprite_},
                                {"InfernalSprite", &VipLayer::infernalSprite_},
                                {"contentLayer", &VipLayer::contentLayer_},
                                {"rewardLayer", &VipLayer::rewardLayer_},
                                {"receiveControl", &VipLayer::receiveControl_},
                                {"battleControl", &VipLayer::battleControl_},
                                {"switchControl", &VipLayer::switchControl_},
                                {"vipupControl", &VipLayer::vipupControl_},
                                {"topCCB", &VipLayer::topCCB_}};
  return table;
}

const VipLayer::Selectors& VipLayer::selectors() {
  static const Selectors table = {
      {"onLeft", &VipLayer::onLeft},       {"onRight", &VipLayer::onRight},
      {"onReceive", &VipLayer::onReceive}, {"onBattle", &VipLayer::onBattle},
      {"onSwitch", &VipLayer::onSwitch},   {"onVipup", &VipLayer::onVipup}};
  return table;
}

// Charging 150 of 600 gives 25, and 700 of 600 is held at 100. A need of zero or less counts as a
// full bar, which also keeps the division from dividing by zero.
float VipLayer::progressPercent(int charged, int needed) {
  if (needed <= 0)
    return 100.0f;
  const float percent = static_cast<float>(charged) * 100.0f / static_cast<float>(needed);
  return std::clamp(percent, 0.0f, 100.0f);
}

void VipLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(leftNode_.get(), true);
  ui->nodeScaleAdjust(rightNode_.get(), true);
  for (engine::ControlButton* button :
       {receiveControl_.get(), battleControl_.get(), switchControl_.get()}) {
    if (button)
      ui->setLabelOutLine(button);
  }
  const int vipLevel = VipDao::getInstance()->findMyVipLevel();
  progress_ = engine::ProgressTimer::create(engine::Sprite::create(kBarPicture));
  if (progress_ && stripNode_) {
    progress_->setType(engine::ProgressTimer::Type::BAR);
    // The bar is anchored at its left edge and changes along x only, so it fills from left to
    // right at full height.
    progress_->setMidpoint(engine::Vec2(0, 0));
    progress_->setBarChangeRate(engine::Vec2(1, 0));
    progress_->setAnchorPoint(engine::Vec2(0, 0));
    stripNode_->addChild(progress_.get());
  }
  // Has to come before the number labels, because it sets the pageIndex_ that the page number
  // shows, and after the side nodes were scaled, because it reads their scale.
  createPageControl(vipLevel);
  const std::string digits = DictionaryDao::getInstance()->findInfoPathValue("VIP_NUM_FILE");
  // The digit picture is cut into cells of 35 by 44, and the last argument says that its first
  // cell is the character '0'.
  levelNumber_ =
      engine::LabelAtlas::create(std::to_string(vipLevel), digits, kDigitWidth, kDigitHeight, '0');
  pageNumber_ = engine::LabelAtlas::create(std::to_string(pageIndex_ + 1), digits, kDigitWidth,
                                           kDigitHeight, '0');
  if (levelNumber_ && vip1Node_)
    vip1Node_->addChild(levelNumber_.get());
  if (pageNumber_ && vip2Node_)
    vip2Node_->addChild(pageNumber_.get());
  if (topCCB_) {
    topCCB_->setBackCallback([this] { backCallback(); });
    topCCB_->initTitle(TOPCELL_TITLE_VIP);
  }
  updateBoss();
}

// Opens on the page of the player's own level: VIP 3 gives index 2. VIP 0 has no page and opens on
// level 1's, and the upper clamp keeps a higher level on the last page. The index is set before
// the layers are tested, so it is valid even on a screen without pages.
void VipLayer::createPageControl(int vipLevel) {
  pageIndex_ = std::clamp(vipLevel - 1, 0, kLevels - 1);
  if (!contentLayer_ || !rewardLayer_) {
    LOG_WARNING("VIP screen: its file lacks \"contentLayer\" or \"rewardLayer\"; no pages");
    return;
  }
  const float scaleX = leftNode_ ? leftNode_->getScaleX() : 1.0f;
  const float scaleY = leftNode_ ? leftNode_->getScaleY() : 1.0f;
  contentPages_ = CCPageControl::make();
  contentPages_->setContentSize(contentLayer_->getContentSize(), scaleX, scaleY);
  contentPages_->setPageSpacing(kDescriptionSpacing);
  contentLayer_->addChild(contentPages_.get());
  rewardPages_ = CCPageControl::make();
  rewardPages_->setContentSize(rewardLayer_->getContentSize(), scaleX, scaleY);
  rewardPages_->setPageSpacing(0);
  // The reward pages are not for the player to drag; onPagePositionChanged turns them after the
  // description pages.
  rewardPages_->setEnable(false);
  rewardLayer_->addChild(rewardPages_.get());
  // Both controls get one page per level in the same order, so one index names the same level in
  // both.
  for (int level = 1; level <= kLevels; ++level) {
    addDescriptionPage(level);
    addRewardPage(level);
  }
  contentPages_->setInitialPage(pageIndex_);
  rewardPages_->setInitialPage(pageIndex_);
  // Heard only once the pages stand on the first page shown.
  contentPages_->setCallback(this, nullptr);
}

std::string VipLayer::descriptionMarkup(const std::string& text) {
  // The rich label lays a text run out on one line: the words go into runs of at most
  // kDescriptionLineChars characters joined by line breaks. A word longer than that (or a text
  // without spaces) keeps its own line.
  std::string markup;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string word = text.substr(start, end - start);
    // The added 1 is the space that would join the word to the line. Were the limit 10, "hello"
    // and "world" would need 5 + 1 + 5 = 11, so "hello" is closed as its own run and "world"
    // starts the next line.
    if (!line.empty() && line.size() + 1 + word.size() > kDescriptionLineChars) {
      markup += kDescriptionStyle + line + kLineBreak;
      line.clear();
    }
    // Two spaces in a row yield an empty word, which still adds its joining space, so "a  b" keeps
    // both. At the start of a line an empty word adds nothing, so leading spaces are dropped.
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  // The last run gets no line break after it, and an empty text gives empty markup.
  return line.empty() ? markup : markup + kDescriptionStyle + line;
}

void VipLayer::addDescriptionPage(int level) {
  VipInfo* info = VipDao::getInstance()->findByLvL(level);
  // A level without its row shows an empty page, so the pages still match the levels.
  const std::string text =
      info ? LanguageService::getInstance()->getInternationString(info->getDesc()) : "";
  const engine::Size size = contentLayer_->getContentSize();
  auto* page = engine::Node::create();
  page->setContentSize(engine::Size(size.width - kDescriptionMargin, size.height));
  page->setAnchorPoint(engine::Vec2(0, 0));
  if (RichLabel* label = RichLabel::create(descriptionMarkup(text))) {
    // Anchored by its top left corner at the page's full height, the text hangs down from the top
    // however many lines it has.
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(engine::Vec2(0, size.height));
    page->addChild(label);
  }
  contentPages_->addPage(page);
}

void VipLayer::addRewardPage(int level) {
  const engine::Size size = rewardLayer_->getContentSize();
  auto* page = engine::Node::create();
  page->setContentSize(size);
  // Added before the level's row is looked up: a level without a row still takes its place, and
  // the page indexes stay in step with the description pages.
  rewardPages_->addPage(page);
  VipInfo* info = VipDao::getInstance()->findByLvL(level);
  if (!info)
    return;
  // The reward slots count from 1. A slot with goods id 0 is skipped but keeps its place, as the
  // position is worked out from the slot number and not from the cells made.
  for (int i = 1; i <= kRewardsPerLevel; ++i) {
    const int goodsId = info->getRewordsId(i);
    if (goodsId == 0)
      continue;
    EveryDayRewardCell* cell = EveryDayRewardCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    const engine::Size cellSize = cell->getContentSize();
    // The width left over is shared by five equal gaps around four cells. A width of 500 with
    // cells of 100 leaves gaps of 20, so slot 1 starts at 20, slot 2 at 140 and slot 4 at 380,
    // ending 20 before the edge.
    const float gap = (size.width - kRewardsPerLevel * cellSize.width) / (kRewardsPerLevel + 1);
    GoodsInfo* goods = GoodsDao::getInstance()->findById(goodsId);
    if (goods && goods->getId() > 0)
      cell->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(),
                     goods->getLevel(), info->getRewordsCount(i), goodsId);
    else
      cell->showNothing();
    cell->setPosition(
        engine::Vec2(gap * i + (i - 1) * cellSize.width, (size.height - cellSize.height) * 0.5f));
    page->addChild(cell);
  }
}

// Can run any number of times, since it only sets values on nodes that already exist. It leaves
// the page shown as it is, so a VIP level gained while the screen is open changes the figures but
// does not turn the page.
void VipLayer::initWithData() {
  VipDao* vip = VipDao::getInstance();
  const int charged = vip->nowGem();
  const int needed = vip->needSumGem();
  const int level = vip->findMyVipLevel();
  if (progress_)
    progress_->setPercentage(progressPercent(charged, needed));
  if (levelNumber_)
    levelNumber_->setString(std::to_string(level));
  LanguageService* language = LanguageService::getInstance();
  // From the top level on there is no next level to charge for, so the text changes and the
  // upgrade button goes. The other branch shows the button again.
  if (level > kLevels - 1) {
    if (conditionLabel_)
      conditionLabel_->setString(language->getInternationString("UPLVL_MAX_DESC"));
    if (vipupControl_)
      vipupControl_->setVisible(false);
  } else {
    // The need is a running total, so the text names the difference: 150 charged of 600 at VIP 2
    // reads 450 still needed for level 3.
    if (conditionLabel_)
      conditionLabel_->setString(ConfigFormat::format(language->getInternationString("UPLVL_DESC"),
                                                      256, needed - charged, level + 1));
    if (vipupControl_)
      vipupControl_->setVisible(true);
  }
  const int challenges = vip->findDekaronCount();
  if (frequencyLabel_)
    frequencyLabel_->setString(std::to_string(std::max(challenges, 0)));
  showBattleButton(challenges);
  checkGetButton();
}

// The button holds two child looks, found by tag, and shows one of them: the free one while
// challenges are left, the paid one from zero down. The price is looked up only when the paid look
// is on show.
void VipLayer::showBattleButton(int challengesLeft) {
  if (!battleControl_)
    return;
  engine::Node* freeLook = battleControl_->getChildByTag(kFreeLookTag);
  engine::Node* paidLook = battleControl_->getChildByTag(kPaidLookTag);
  if (freeLook)
    freeLook->setVisible(challengesLeft > 0);
  if (!paidLook)
    return;
  paidLook->setVisible(challengesLeft <= 0);
  if (challengesLeft > 0)
    return;
  // The tag lookup gives a plain node; if it is missing or not a label, the cast gives null and
  // the price text is left alone.
  if (auto* price = dynamic_cast<engine::Label*>(paidLook->getChildByTag(kPriceLabelTag)))
    price->setString(std::to_string(VipDao::getInstance()->dekaronNeedDiamond()));
}

// Goes by the page shown, so it has to run again whenever the page, the VIP level or the reward
// mark changes. At VIP 3, pages 1 to 3 are live until their reward is taken, and page 4 is off.
void VipLayer::checkGetButton() {
  if (!receiveControl_)
    return;
  const int level = pageIndex_ + 1;
  const bool live = !rewardTaken(level) && VipDao::getInstance()->findMyVipLevel() >= level &&
                    VipDao::getInstance()->findByLvL(level) != nullptr;
  receiveControl_->setEnabled(live);
  UiService::getInstance()->setNodeToGray(receiveControl_.get(), live);
}

// Changes only the index and its number. Turning the pages and testing the receive button again is
// left to the caller.
void VipLayer::showPage(int index) {
  pageIndex_ = index;
  if (pageNumber_)
    pageNumber_->setString(std::to_string(pageIndex_ + 1));
}

std::string VipLayer::getPageNumberText() const {
  return pageNumber_ ? pageNumber_->getString() : "";
}

// Answers -1 when there is no bar, which no real percentage can be, as progressPercent stays
// within 0 and 100.
float VipLayer::getProgress() const {
  return progress_ ? progress_->getPercentage() : -1.0f;
}

// On the first page the index stays, and the control is merely sent to the page it names. Only the
// description pages are moved from here; the reward pages and the receive button follow in
// onPagePositionChanged.
void VipLayer::onLeft(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  if (pageIndex_ > 0)
    showPage(pageIndex_ - 1);
  if (contentPages_)
    contentPages_->gotoPage(pageIndex_, true, kPageSeconds);
}

void VipLayer::onRight(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  if (pageIndex_ < kLevels - 1)
    showPage(pageIndex_ + 1);
  if (contentPages_)
    contentPages_->gotoPage(pageIndex_, true, kPageSeconds);
}

void VipLayer::onPageClicked(CCPageControl* /*control*/, int /*index*/, void* /*userData*/) {}

// Left empty because a page turn is already handled while the page moves, in
// onPagePositionChanged.
void VipLayer::onPageChanged(CCPageControl* /*control*/, int /*index*/, void* /*userData*/) {}

void VipLayer::onPagePositionChanged(CCPageControl* control, engine::Node* /*page*/,
                                     float /*position*/, void* /*userData*/) {
  // Only the description pages lead; a move of any other control is ignored.
  if (control != contentPages_.get())
    return;
  const int best = control->getBestIndex();
  // A negative index means that no page is nearest. An unchanged index ends here too, so repeated
  // position reports during one drag do not start the reward pages' turn over and over.
  if (best < 0 || best == pageIndex_)
    return;
  showPage(best);
  if (rewardPages_)
    rewardPages_->gotoPage(pageIndex_, true, kPageSeconds);
  checkGetButton();
}

// Marks the reward taken and adds its goods in one transaction. It answers true only after the
// commit, and the caller sends its reports on that answer alone. It does not test the VIP level or
// an earlier mark, so the caller must do that first.
bool VipLayer::takeReward(const VipInfo& info, int level) {
  GetDialog::Goods granted;
  SaveTransaction transaction;
  // The mark goes first: a mark the save refuses grants nothing.
  if (!DictionaryDao::getInstance()->setValue(1, rewardKey(level), true)) {
    LOG_WARNING("VIP screen: the level %d reward is not marked taken; nothing is granted", level);
    return false;
  }
  for (int i = 1; i <= kRewardsPerLevel; ++i) {
    // What addGoods reports as added is summed by goods id, so two slots giving 50 and 100 of the
    // same goods appear as one entry of 150.
    for (const auto& [id, count] :
         GoodsDao::getInstance()->addGoods(info.getRewordsId(i), info.getRewordsCount(i), false))
      granted[id] += count;
  }
  if (!transaction.commit()) {
    LOG_ERROR("VIP screen: the level %d reward is not saved", level);
    return false;
  }
  // Shown only after the commit, so the player never sees goods that were not saved.
  static_cast<void>(GetDialog::showGetDialog(granted));
  return true;
}

void VipLayer::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  const int level = pageIndex_ + 1;
  VipDao* vip = VipDao::getInstance();
  VipInfo* info = vip->findByLvL(level);
  // The button's conditions are tested again at the tap, against the current level and mark, and
  // not taken from how the button looks.
  if (info && vip->findMyVipLevel() >= level && !rewardTaken(level)) {
    SoundService::getInstance()->playEffect("gq_rewards", false);
    if (takeReward(*info, level)) {
      JniService::onEventOneByOne(kLevelRewardEvent, "levelReward", std::to_string(info->getId()),
                                  "", "");
      for (int i = 1; i <= kRewardsPerLevel; ++i) {
        // Looks for the first slot that holds diamonds and stops there. Its amount is reported
        // unless it is zero; a reward without diamonds reports nothing.
        if (info->getRewordsId(i) != GoodsDao::kDiamond)
          continue;
        if (info->getRewordsCount(i) != 0)
          JniService::onEventDiamondByOther(kDiamondRewardSource, info->getRewordsCount(i));
        break;
      }
    }
  }
  // Runs whether or not anything was granted: after a grant the new mark turns the button off, and
  // after a failed save the button shows what the stored mark says.
  checkGetButton();
  if (!DataBaseService::getInstance()->commit())
    LOG_WARNING("VIP screen: queued writes are not all saved");
}

void VipLayer::updateBoss() {
  // The old boss is removed first, or each switch would put another one on top of it.
  if (bossNode_)
    bossNode_->removeAllChildren();
  const BossLook& look = bossLook(bossMode_);
  LanguageService* language = LanguageService::getInstance();
  if (patternSprite_)
    patternSprite_->setTexture(language->returnLanguageImage(look.title));
  if (backgroundSprite_)
    backgroundSprite_->setTexture(look.background);
  if (infernalSprite_) {
    // The running blink is stopped before a new one may start; otherwise each return to the
    // inferno boss would add another endless action to the sprite.
    infernalSprite_->stopAllActions();
    infernalSprite_->setVisible(bossMode_ == kInfernoBoss);
    if (bossMode_ == kInfernoBoss) {
      // Starts out invisible because the cycle begins with a fade in: one second in, one second
      // out, without end.
      infernalSprite_->setOpacity(0);
      infernalSprite_->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::FadeIn::create(kInfernoBlinkSeconds),
                                   engine::FadeOut::create(kInfernoBlinkSeconds))));
    }
  }
  if (!bossNode_)
    return;
  // The armature's data must be loaded before an armature can be created by name. If either step
  // fails, the boss node stays empty, while the title, background and blink already match the
  // mode.
  if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(look.armatureFile)) {
    LOG_WARNING("VIP screen: the boss armature %s cannot be read", look.armatureFile);
    return;
  }
  engine::Armature* boss = engine::Armature::create(look.armature);
  if (!boss) {
    LOG_WARNING("VIP screen: the boss %s cannot be made", look.armature);
    return;
  }
  boss->getAnimation()->playWithIndex(0);
  boss->setScale(kBossScale);
  boss->getAnimation()->setSpeedScale(kBossSpeed);
  bossNode_->addChild(boss);
  boss->setPositionX(boss->getPositionX() + kBossShiftX);
}

void VipLayer::onSwitch(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  bossMode_ = bossMode_ == kNormalBoss ? kInfernoBoss : kNormalBoss;
  updateBoss();
}

void VipLayer::onBattle(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  if (!beginClick())
    return;
  setClickEnable(kClickDelay);
  VipDao* vip = VipDao::getInstance();
  // A price of 0 stands for a free challenge and is passed on to the map as such. With no
  // challenge left the price is looked up, and a player who cannot pay it goes no further.
  int price = 0;
  if (vip->findDekaronCount() <= 0) {
    price = vip->dekaronNeedDiamond();
    if (!PriceCharge::canPayDiamonds(price))
      return;
  }
  const EM_MAPLAYER_TIMELINE mode = bossMode_ == kInfernoBoss ? EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS
                                                              : EM_MAPLAYER_TIMELINE_VIP_BOSS;
  MapLayer* map = MapLayer::createInstance();
  if (!map)
    return;  // logged by createInstance
  // The map takes the price when the battle starts.
  map->setMode(mode, price);
  // The map is pushed on top, so this screen stays below it and its onEnter refreshes the figures
  // when the player comes back.
  SceneManager::getInstance()->pushScene(map);
}

void VipLayer::onVipup(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  clickSound();
  if (PriceCharge::diamondMallOffered())
    static_cast<void>(MallDialog::showMallDialog(kMallDiamondPage, nullptr, {}, false));
}

void VipLayer::backCallback() {
  if (!beginClick())
    return;
  clickSound();
  if (returnToMain_)
    SceneManager::getInstance()->returnToMainScene();
  else
    SceneManager::getInstance()->popScene();
}

void VipLayer::onEnter() {
  CCBLayer::onEnter();
  // Observed only while the screen is entered: onExit removes the observer, so the callback's
  // captured `this` is not called after that.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* /*object*/) { initWithData(); }, kUpdate, nullptr);
  // Filled directly as well, because an update posted before the observer was added, or while
  // another scene was on top, was not heard.
  initWithData();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed("tlInto");
  JniService::onUMPage(true, kPage);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened (VIP %d, page %d)", kClassName,
              VipDao::getInstance()->findMyVipLevel(), pageIndex_ + 1);
}

void VipLayer::onExit() {
  CCBLayer::onExit();
  // Pairs with the addObserver in onEnter; without it each return to the screen would add one more
  // observer.
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdate);
  JniService::onUMPage(false, kPage);
}
