/*
 * Fills the profile screen from the stored player data and keeps two of its values current.
 * Loading the screen file binds the nodes named in the member table; onNodeLoaded then fits them,
 * creates the VIP digits and calls initWithData. From onEnter to onExit two notifications run
 * updateVipLevel and updateMyName again, while the other values stay as they were at load.
 */
#include "GameUI/Layer/RoleDetail/RoleDetailLayer.h"

#include <cstdio>

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PlayCrossDao.h"
#include "Dao/RankDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Ranking/VipDigits.h"
#include "GameUI/Layer/Setting/ExchangeDialog.h"
#include "Model/Data/Rank.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

// Each name serves both addObserver and removeObserver, so registering and removing cannot drift
// apart. The sender of the notification has to post exactly this text.
constexpr const char* kUpdateName = "update_name";
constexpr const char* kUpdateVipLevel = "update_vip_level";

// Writes the text into the value label of the tag under the node.
void setValue(engine::Node* node, int tag, const std::string& text) {
  // A null node, a tag without a child and a child that is no Label all end as null here, so the
  // value is skipped and the rest of the screen still fills.
  auto* label = node ? dynamic_cast<engine::Label*>(node->getChildByTag(tag)) : nullptr;
  if (label)
    label->setString(text);
}

using null_safe::setText;

}  // namespace

// Names are compared exactly with those in the screen file; a field whose name the file lacks
// stays null.
const RoleDetailLayer::Members& RoleDetailLayer::members() {
  static const Members table = {{"bjSprite", &RoleDetailLayer::bjSprite_},
                                {"upNode", &RoleDetailLayer::upNode_},
                                {"middleNode", &RoleDetailLayer::middleNode_},
                                {"nameLabel", &RoleDetailLayer::nameLabel_},
                                {"powerLabel", &RoleDetailLayer::powerLabel_},
                                {"vipNode", &RoleDetailLayer::vipNode_},
                                {"plotNode", &RoleDetailLayer::plotNode_},
                                {"endlessNode", &RoleDetailLayer::endlessNode_},
                                {"pvpNode", &RoleDetailLayer::pvpNode_},
                                {"nationSprite", &RoleDetailLayer::nationSprite_},
                                {"topCCB", &RoleDetailLayer::topCCB_}};
  return table;
}

const RoleDetailLayer::Selectors& RoleDetailLayer::selectors() {
  static const Selectors table = {{"onChange", &RoleDetailLayer::onChange}};
  return table;
}

// The chapter number picks both the name and the stage: for chapter 3 the key is "CROSSNAME3", and
// if that reads "Forest" and the highest stage is 12, the result is "Forest-12".
std::string RoleDetailLayer::furthestStageText() {
  PlayCrossDao* crosses = PlayCrossDao::getInstance();
  const int chapter = crosses->findMaxBcrossID();
  const std::string name =
      DictionaryDao::getInstance()->findInfoStringValue("CROSSNAME" + std::to_string(chapter));
  return name + "-" + std::to_string(crosses->findMaxMCrossNum(chapter));
}

// The value is printed without scaling, so the data object must already give it out of 100. The
// format drops trailing zeros: 50.0 becomes "50%" and 33.5 becomes "33.5%".
std::string RoleDetailLayer::fullStarShareText() {
  char text[64];
  std::snprintf(text, sizeof text, "%g%%",
                static_cast<double>(PlayCrossDao::getInstance()->getSCrossPercent()));
  return text;
}

void RoleDetailLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kClassName);  // the scene's layer is found by its class name
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjust(bjSprite_.get(), false);
  ui->nodeScaleAdjustWithWidth(upNode_.get());
  ui->nodeScaleAdjust(middleNode_.get(), true);
  // Must come before initWithData, whose updateVipLevel writes into these digits.
  vipDigits_ = vip_digits::addTo(vipNode_.get(), 1.0f);
  if (topCCB_) {
    // The lambda keeps a plain pointer, so the title bar takes no reference on the layer that
    // holds it.
    topCCB_->setBackCallback([this] { backCallback(); });
    topCCB_->initTitle(TOPCELL_TITLE_ROLE_DETAIL);
  }
  initWithData();
}

void RoleDetailLayer::initWithData() {
  updateVipLevel();
  updateMyName();
  setText(powerLabel_.get(), std::to_string(PlayerService::getInstance()->getPower(false)));
  setValue(plotNode_.get(), kFirstValueTag, furthestStageText());
  setValue(plotNode_.get(), kSecondValueTag, fullStarShareText());
  // A player without a leaderboard row gets null here, and both endless values then show 0.
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  setValue(endlessNode_.get(), kFirstValueTag, std::to_string(mine ? mine->getEndlessNum() : 0));
  setValue(endlessNode_.get(), kSecondValueTag, std::to_string(mine ? mine->getEndlessScore() : 0));
  setValue(pvpNode_.get(), kFirstValueTag, std::to_string(PVPDao::getInstance()->getMyPVPRank()));
  setValue(pvpNode_.get(), kSecondValueTag,
           std::to_string(DictionaryDao::getInstance()->findIntValue("max_last_win")));
}

void RoleDetailLayer::updateVipLevel() {
  if (vipDigits_)
    vipDigits_->setString(std::to_string(VipDao::getInstance()->findMyVipLevel()));
}

// Reads the name from the store and ignores the notification's object, so a new name must be
// stored before "update_name" is posted.
void RoleDetailLayer::updateMyName() {
  const std::string name = DictionaryDao::getInstance()->findStringValue("myName");
  setText(nameLabel_.get(), name);
  // The trace line the host's tours follow the profile by.
  engine::log("profile: the name reads \"%s\"", name.c_str());
}

void RoleDetailLayer::backCallback() {
  // The guard stands before the pop because a second press that got through would pop the scene
  // underneath too.
  if (!beginClick())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  SceneManager::getInstance()->popScene();
}

void RoleDetailLayer::onEnter() {
  CCBLayer::onEnter();
  // The handlers capture this layer without holding it, so each observer added here needs its
  // removal in onExit; a handler left behind could run on a destroyed layer.
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { updateVipLevel(); }, kUpdateVipLevel, nullptr);
  center->addObserver(
      this, [this](engine::Ref*) { updateMyName(); }, kUpdateName, nullptr);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened", kClassName);
}

void RoleDetailLayer::onExit() {
  auto* center = engine::NotificationCenter::getInstance();
  center->removeObserver(this, kUpdateVipLevel);
  center->removeObserver(this, kUpdateName);
  CCBLayer::onExit();
}

void RoleDetailLayer::onChange(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  ExchangeDialog* dialog = ExchangeDialog::createInstance(EM_EXCHANGEDIALOG_RENAME);
  // The click sound has already played, so a press is heard even when no dialog could be made.
  if (!dialog)
    return;  // logged by createInstance
  SceneManager::getInstance()->addNodeToScene(ExchangeDialog::kOverlayName, dialog,
                                              engine::Vec2(0, 0));
}
