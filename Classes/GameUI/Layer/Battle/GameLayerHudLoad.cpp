// The loading of the battle screen's heads-up display once its file is bound, and the stage's
// overlays and panels once the battle has loaded (see GameLayer.h).
#include <algorithm>
#include <cstring>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

namespace {

const char* const kBigSkillFile = "armature/ui/bigSkillButton.ExportJson";
const char* const kBigSkillName = "bigSkillButton";
const char* const kBigSkillRest = "wait_2";
// The goal text is searched for this marker, and its length is what gets cut out when the blanks
// take its place.
const char* const kCountPlaceholder = "%s";
// The blanks the goal text shows where the count stands.
const char* const kCountBlanks = "          ";
const char* const kPortalGoalKey = "PortaltargetString";
// The whole extra width of the goal's background, not a margin for each side.
constexpr float kGoalBackMargin = 26.0f;
constexpr int kGrenadeGoods = 3;
constexpr int kBloodGoods = 4;
constexpr int kHardMode = 1;
constexpr int kFirstGuide = 1;
constexpr int kControlsHiddenStep = 1;
constexpr float kHitOverlaySpeed = 0.3f;
constexpr float kWinOverlaySpeed = 0.5f;

// Gives 0 when no stage is set, so callers can compare the type without a null check of their own.
int crossType() {
  const CrossInfo* cross = GameService::getInstance()->getCrossInfo();
  return cross ? cross->getCrossType() : 0;
}

// Hard mode on a story stage: the poison timer shows beside the goal.
bool poisonedStory() {
  const int type = crossType();
  return GameService::getInstance()->getGameModel() == kHardMode &&
         (type == CROSS_TYPE_STORY || type == CROSS_TYPE_STORY_B);
}

}  // namespace

// Runs the set-up steps in order once the members are bound. The target count is stored before the
// label that subtracts from it is written, and the tutorial's hiding comes last so that no earlier
// step can undo it. With a target of 20 and a current size of 5 the label reads 15; without a
// stage the target counts as 0.
void GameLayer::loadHud() {
  adjustScales();
  addFireButton();
  makeBars();
  makeBigSkillButton();
  makeSkillDial();
  showStartCounts();
  const CrossInfo* cross = GameService::getInstance()->getCrossInfo();
  targetShown_ = cross ? cross->getTargetNum() : 0;
  showStageCounters();
  hideForPvp();
  if (has(targetLabel_.get(), "targetLabel"))
    targetLabel_->setString(
        std::to_string(targetShown_ - GameService::getInstance()->getTargetNowSize()));
  showGoalText();
  PlayerService::getInstance()->checkCurrnetWeapon();
  hideForTutorial();
}

void GameLayer::adjustScales() {
  UiService* ui = UiService::getInstance();
  if (middleNode_)
    ui->battleScaleAdjust(middleNode_.get());
  // The corners are tested directly and not through has, so one that is not bound is passed over
  // without a warning.
  for (engine::Node* corner :
       {topLeftNode_.get(), topRightNode_.get(), downLeftNode_.get(), downRightNode_.get()}) {
    if (corner)
      ui->nodeScaleAdjust(corner, true);
  }
}

void GameLayer::makeBars() {
  UiService* ui = UiService::getInstance();
  // The two vectors pin the bar's fixed end to the left edge and let it change along x only, so
  // both bars shrink towards the left.
  const engine::Vec2 fromLeft(0.0f, 0.0f);
  const engine::Vec2 across(1.0f, 0.0f);
  if (has(barSprite1_.get(), "barSprite1"))
    hpBar_ = ui->createProgressTimerWithCCBSprite(
        barSprite1_.get(), engine::ProgressTimer::Type::BAR, fromLeft, across, 100.0f);
  if (has(barSprite2_.get(), "barSprite2"))
    armorBar_ = ui->createProgressTimerWithCCBSprite(
        barSprite2_.get(), engine::ProgressTimer::Type::BAR, fromLeft, across, 100.0f);
  const BattleRole* role = GameService::getInstance()->getUserRole();
  const int maxArmor = UserSkinService::getInstance()->getMaxArmor();
  const int armor = role ? role->getArmor() : maxArmor;
  // A maximum of 0 would divide by zero below; the bar then keeps the state it was made with.
  // Without a role the armour equals the maximum, which gives 100.
  if (armorBar_ && maxArmor != 0) {
    // The division is between integers, so the percentage is cut to a whole number: 37 of 120
    // gives 3700 / 120 = 30, not 30.8.
    armorBarTarget_ = static_cast<float>(armor * 100 / maxArmor);
    armorBar_->setPercentage(armorBarTarget_);
  }
}

// Lays an animated button over the skill control, in the same parent and one z-order above it. It
// starts hidden, and any failure on the way leaves the screen with the plain control alone.
void GameLayer::makeBigSkillButton() {
  if (!has(skillControl_.get(), "skillControl") || !skillControl_->getParent())
    return;
  // The armature can be created by name only after its file has been registered with the manager.
  if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kBigSkillFile)) {
    LOG_NOTE("the big-skill button's armature %s could not be read", kBigSkillFile);
    return;
  }
  bigSkillButton_ = engine::Armature::create(kBigSkillName);
  if (!bigSkillButton_)
    return;
  bigSkillButton_->setPosition(skillControl_->getPosition());
  // When a movement completes or loops, the button falls back to its looping rest movement. START
  // is left out because answering it would cut off every movement as it begins, the rest movement
  // included.
  bigSkillButton_->getAnimation()->setMovementEventCallFunc(
      [](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
        if (type != engine::MovementEventType::START)
          armature->getAnimation()->play(kBigSkillRest, -1, 1);
      });
  bigSkillButton_->setVisible(false);
  skillControl_->getParent()->addChild(bigSkillButton_.get(), skillControl_->getLocalZOrder() + 1);
}

// Swaps the strip picture for a radial timer made from it, at the same position and z-order,
// starting at 0 so that nothing of the strip shows yet.
void GameLayer::makeSkillDial() {
  if (!has(stripSprite_.get(), "stripSprite") || !stripSprite_->getParent())
    return;
  skillDial_ = engine::ProgressTimer::create(stripSprite_.get());
  skillDial_->setType(engine::ProgressTimer::Type::RADIAL);
  skillDial_->setReverseDirection(true);
  skillDial_->setPosition(stripSprite_->getPosition());
  skillDial_->setPercentage(0.0f);
  // The parent is read before the strip is detached, since the strip has none afterwards and the
  // dial could not be added.
  engine::Node* parent = stripSprite_->getParent();
  const int zOrder = stripSprite_->getLocalZOrder();
  stripSprite_->removeFromParent();
  parent->addChild(skillDial_.get(), zOrder);
}

void GameLayer::showStartCounts() {
  if (has(moneyLabel_.get(), "moneyLabel")) {
    moneyLabel_->setString(std::to_string(PlayerService::getInstance()->getMoney()));
    moneyLabel_->setColor(engine::Color3B(255, 159, 44));
  }
  GoodsDao* goods = GoodsDao::getInstance();
  if (has(grenadeControl_.get(), "grenadeControl")) {
    // The count is found by tag among the control's children and is not a bound member, so the
    // cast skips a child that is missing or is not a label.
    if (auto* count =
            dynamic_cast<engine::Label*>(grenadeControl_->getChildByTag(kGrenadeCountTag)))
      count->setString(std::to_string(goods->getGamePlayerPropsNumById(kGrenadeGoods)));
  }
  if (has(healingLabel_.get(), "healingLabel"))
    healingLabel_->setString(std::to_string(goods->getGamePlayerPropsNumById(kBloodGoods)));
}

// An endless stage fills all three labels, a hard story stage only the poison timer, and other
// stages leave them as they are.
void GameLayer::showStageCounters() {
  GameService* game = GameService::getInstance();
  if (crossType() == CROSS_TYPE_ENDLESS) {
    if (has(cengLabel_.get(), "cengLabel"))
      cengLabel_->setString(std::to_string(game->getEndlessNum()));
    if (has(scoreLabel_.get(), "scoreLabel"))
      scoreLabel_->setString(std::to_string(game->getScore()));
  }
  // The stage is tested before has, so a stage that does not use the timer logs no warning about a
  // missing label.
  if ((crossType() == CROSS_TYPE_ENDLESS || poisonedStory()) &&
      has(poisonLabel_.get(), "poisonLabel"))
    poisonLabel_->setString(std::to_string(game->getPurgatoryTime()));
}

void GameLayer::hideForPvp() {
  if (crossType() != CROSS_TYPE_PVP)
    return;
  // Only the grenade count is hidden in PVP; the grenade control itself stays on the screen.
  engine::Node* grenadeCount =
      grenadeControl_ ? grenadeControl_->getChildByTag(kGrenadeCountTag) : nullptr;
  hideEach({skillControl_.get(), healingControl_.get(), grenadeCount, pauseControl_.get()});
}

// Writes the goal sentence and fits the separate count label into its gap. The count label is
// hidden when the text has no placeholder or a portal goal replaces it.
void GameLayer::showGoalText() {
  const CrossInfo* cross = GameService::getInstance()->getCrossInfo();
  if (!cross || !has(targetDesLabel_.get(), "targetDesLabel") ||
      !has(targetLabel_.get(), "targetLabel"))
    return;
  const bool portal = GameService::getInstance()->getIsPortal();
  std::string text = LanguageService::getInstance()->getInternationString(cross->getWinDesc());
  const std::size_t placeholder = text.find(kCountPlaceholder);
  goalHasCount_ = placeholder != std::string::npos;
  if (!goalHasCount_ || portal) {
    targetLabel_->setVisible(false);
  } else {
    // The label briefly holds the text from the placeholder on, just to measure it. For a goal
    // label at x 300 and a tail 120 wide the count goes to 300 - 120 = 180, which relies on the
    // sentence ending at the label's x position.
    targetDesLabel_->setString(text.substr(placeholder));
    targetLabel_->setPosition(
        targetDesLabel_->getPositionX() - targetDesLabel_->getContentSize().width,
        targetDesLabel_->getPositionY());
  }
  // The portal text replaces the stage's own sentence completely, so the placeholder's offset is
  // used only in the other branch, where it still fits the string.
  if (portal)
    text = LanguageService::getInstance()->getInternationString(kPortalGoalKey);
  else if (goalHasCount_)
    text.replace(placeholder, std::char_traits<char>::length(kCountPlaceholder), kCountBlanks);
  targetDesLabel_->setString(text);
  // The background is sized after the final text is set, because the measuring step left another
  // width; a text 200 wide gives 226, and the height is kept.
  if (targetScale9_)
    targetScale9_->setPreferredSize(
        engine::Size(targetDesLabel_->getContentSize().width + kGoalBackMargin,
                     targetScale9_->getPreferredSize().height));
}

void GameLayer::hideForTutorial() {
  GuideService* guide = GuideService::getInstance();
  // The test for the single step comes first so that its longer list wins; the rest of the first
  // guide hides only the skill and pause controls.
  if (guide->isGuiding(kFirstGuide, kControlsHiddenStep)) {
    hideEach({operationNode_.get(), shootNode_.get(), healingControl_.get(), skillControl_.get(),
              pauseControl_.get(), jumpControl_.get(), grenadeControl_.get(), combatControl_.get(),
              switchControl_.get()});
  } else if (guide->isGuiding(kFirstGuide, -1)) {
    hideEach({skillControl_.get(), pauseControl_.get()});
  }
}

// Null entries are allowed, so callers can list members that the file may not have bound.
void GameLayer::hideEach(std::initializer_list<engine::Node*> nodes) {
  for (engine::Node* node : nodes) {
    if (node)
      node->setVisible(false);
  }
}

// ---- the stage's overlays and panels ----

void GameLayer::initArmature() {
  armatureReady_ = true;
  if (crossType() == CROSS_TYPE_POISON)
    addSystem();
  addStageOverlays();
  showPanels();
  GuideService* guide = GuideService::getInstance();
  // Each section's screen is the tutorial's screen while it runs: a section reached early must
  // not leave the next lessons pointing at the screen that went.
  if (guide->isGuiding(kFirstGuide, -1))
    guide->setCheckNode(this);
  if (guide->isGuiding(kFirstGuide, kControlsHiddenStep)) {
    // The zero delay puts the lesson's advance off to a later scheduler update, after this set-up
    // has returned and the check node is in place.
    scheduleOnce([](float dt) { GuideService::getInstance()->nextGuide(dt); }, 0.0f,
                 "GameLayer::nextGuide");
  }
}

void GameLayer::addStageOverlays() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  struct Overlay {
    const char* key;
    float speed;
    int tag;
  };
  for (const Overlay& overlay : {Overlay{"FKSHANHONG", kHitOverlaySpeed, kHitOverlayTag},
                                 Overlay{"FKSHENGLI", kWinOverlaySpeed, kWinOverlayTag}}) {
    // The tag marks an overlay that is already there, so a second call adds no duplicate.
    if (getChildByTag(overlay.tag))
      continue;
    engine::Armature* armature = loadedArmature(dictionary->findInfoPathValue(overlay.key));
    if (!armature) {
      LOG_NOTE("the battle screen's overlay %s could not be made", overlay.key);
      continue;
    }
    armature->getAnimation()->playWithIndex(0);
    armature->getAnimation()->setSpeedScale(overlay.speed);
    // The overlays are made ahead of time and kept hidden; the tag set next is how they are found
    // later.
    armature->setVisible(false);
    armature->setTag(overlay.tag);
    addChild(armature, kOverlayZOrder);
  }
}

void GameLayer::showPanels() {
  if (!has(topRightNode_.get(), "topRightNode"))
    return;
  const int type = crossType();
  const bool endless = type == CROSS_TYPE_ENDLESS;
  const bool hard = poisonedStory();
  const bool portal = GameService::getInstance()->getIsPortal();
  // This array and the tags below are matched by index. On a hard story stage reached as a portal
  // it holds true, false, false, so only the goal panel shows.
  const bool shown[] = {!endless, (endless || hard) && !portal, endless};
  const int tags[] = {kGoalPanelTag, kPoisonPanelTag, kEndlessPanelTag};
  for (int i = 0; i < 3; ++i) {
    if (engine::Node* panel = topRightNode_->getChildByTag(tags[i]))
      panel->setVisible(shown[i]);
  }
}

// Tells whether a member is bound and logs each missing name once per screen, however often it is
// asked for.
bool GameLayer::has(const engine::Node* member, const char* name) {
  if (member)
    return true;
  // Names are compared by content, since equal literals in different places need not share an
  // address.
  const auto named = [name](const char* warned) { return std::strcmp(warned, name) == 0; };
  if (std::none_of(missingWarned_.begin(), missingWarned_.end(), named)) {
    // The pointer is stored and not a copy of the text, so callers must pass a string that
    // outlives the screen, such as a literal.
    missingWarned_.push_back(name);
    LOG_WARNING("the battle screen %s has no %s; what shows it is skipped",
                loaded_ ? "file" : "(its file not loaded)", name);
  }
  return false;
}

// Makes an armature only from data that is already registered. It loads no file itself, and null
// tells the caller to do without.
engine::Armature* GameLayer::loadedArmature(const std::string& name) {
  if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(name))
    return nullptr;
  return engine::Armature::create(name);
}
