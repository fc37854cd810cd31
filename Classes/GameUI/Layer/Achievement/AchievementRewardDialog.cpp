/*
 * Shows one chain's steps, progress and trophy, and leads the player to the screen where the chain
 * advances. `initWithData` stores the type and draws everything from the Dao's rows; `updateValue`
 * later redraws part of it through the step cells' tags. Clicks pass a guard that is set on load,
 * lifted when the opening timeline ends and set again by `close`. `canGoTo` decides whether the
 * go-to button may appear, while `gotoPage` separately decides where it leads, so a new type has
 * to be considered in both.
 */
#include "GameUI/Layer/Achievement/AchievementRewardDialog.h"

#include <cstring>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Achievement/AchievementChain.h"
#include "GameUI/Layer/Endless/EndlessLayerNew.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/PVP/BattleChallengeLayer.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Sprite.h"

namespace {

const char* const kUpdate = "update_achievement";
constexpr int kGoldType = 14;
constexpr int kDiamondType = 15;
constexpr int kGoldPage = 1;
constexpr int kDiamondPage = 2;
constexpr int kKnifeTab = 2;
constexpr int kGunTab = 1;
constexpr int kDroneTab = 3;
constexpr int kLastNamedType = 1000;

[[nodiscard]] bool flagSet(const char* key) {
  return DictionaryDao::getInstance()->findIntValue(key) != 0;
}

const PlayerAchievement* rowAt(const ModelArray& chain, std::ptrdiff_t index) {
  return dynamic_cast<const PlayerAchievement*>(chain.at(index));
}

// Returns to the lobby and pushes the screen there; nothing when it could not be made (logged
// by its createInstance).
void pushFromLobby(engine::Layer* screen) {
  // The lobby has to be the running scene before the push, so that leaving the new screen leads
  // back to it. The return happens even when `screen` is null. The screen itself already exists by
  // then, as callers create it in the argument.
  SceneManager* scenes = SceneManager::getInstance();
  scenes->returnToMainScene();
  if (screen)
    scenes->pushScene(screen);
}

// Some chains have no screen to lead to: the mall pages of codes whose payments are not sold.
[[nodiscard]] bool diamondsOnSale() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType != 3 && codeType != 6;
}

}  // namespace

const AchievementRewardDialog::Members& AchievementRewardDialog::members() {
  using D = AchievementRewardDialog;
  // The keys are the names under which the screen file's nodes are bound. A name the file does not
  // supply leaves its member null, which is why the drawing code tests members before use.
  static const Members table = {{"titlelLabel", &D::titlelLabel_},
                                {"amountLabel", &D::amountLabel_},
                                {"achievementDetailsLabel", &D::achievementDetailsLabel_},
                                {"rightLayer", &D::rightLayer_},
                                {"continueControl", &D::continueControl_},
                                {"trophySprite1", &D::trophySprite1_},
                                {"trophySprite2", &D::trophySprite2_},
                                {"trophySprite3", &D::trophySprite3_},
                                {"closeNode", &D::closeNode_}};
  return table;
}

const AchievementRewardDialog::Selectors& AchievementRewardDialog::selectors() {
  static const Selectors table = {{"onClose", &AchievementRewardDialog::onClose},
                                  {"onContinue", &AchievementRewardDialog::onContinue}};
  return table;
}

bool AchievementRewardDialog::canGoTo(int type) {
  switch (type) {
    case 13:
      return false;
    case 10:
    case 11:
      return flagSet("isPvpOpen");
    case 4:
      return flagSet("isEndlessOpen");
    case 8:
      return flagSet("isWingmanOpen");
    case 5:
      return flagSet("isSkinOpen");
    // Types without a feature flag pass, including the stage chains above 1000, which lead to the
    // map.
    default:
      return true;
  }
}

void AchievementRewardDialog::initWithData(int type) {
  achievementType_ = type;
  const bool permitted = canGoTo(type);
  const ModelArray& chain = achievement_chain::rowsOf(type);
  // Without rows there is no state to look at, so only the permission decides about the button,
  // and the labels and pictures stay as they are.
  if (chain.empty()) {
    if (continueControl_)
      continueControl_->setVisible(permitted);
    return;
  }
  addSteps(chain);
  const auto* current = rowAt(chain, chain.size() - 1);
  const AchievementInfo* info = current ? current->getAchievementInfo() : nullptr;
  if (auto* icon = dynamic_cast<engine::Sprite*>(trophySprite2_.get()); icon && info)
    static_cast<void>(icon->setTexture(info->getIcon()));  // a missing icon keeps the file's
  // The level follows from the chain's length and its completed steps: 5 steps with 3 completed
  // give level 2. A chain of another length gives 0, and the pictures stay.
  achievement_chain::showTrophy(
      trophySprite1_.get(), trophySprite3_.get(),
      achievement_chain::trophyLevel(static_cast<int>(chain.size()),
                                     achievement_chain::completedCount(chain)));
  if (titlelLabel_)
    titlelLabel_->setString(achievement_chain::textOf("Ach_title_atype_%d", type));
  if (achievementDetailsLabel_)
    achievementDetailsLabel_->setString(achievement_chain::textOf("Ach_title_Sourcedesc_%d", type));
  showProgress(chain);
  // Both conditions must hold: once the last step is reached or claimed there is nothing left to
  // progress towards, so the button is hidden even for an open feature.
  if (continueControl_)
    continueControl_->setVisible(permitted && current &&
                                 current->getIsget() == achievement_chain::kInProgress);
}

void AchievementRewardDialog::addSteps(const ModelArray& chain) {
  if (!rightLayer_)
    return;
  const float height = rightLayer_->getContentSize().height;
  float gap = 0.0f;
  for (std::ptrdiff_t i = 0; i < chain.size(); ++i) {
    AchievementCell* cell = AchievementCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    cell->initWithData(dynamic_cast<PlayerAchievement*>(chain.at(i)));
    cell->setAnchorPoint(engine::Vec2(0, 1));
    cell->ignoreAnchorPointForPosition(false);
    const float cellHeight = cell->getContentSize().height;
    // The spacing is worked out for five steps whatever the chain's length, so a chain of three
    // fills the upper part only. With height 600 and cells of 100 the gap is (600 - 500) * 0.25 =
    // 25, and the tops lie at 600, 475, 350, 225 and 100.
    if (i == 0)
      gap = (height - 5 * cellHeight) * 0.25f;
    cell->setPosition(engine::Vec2(0, height - (cellHeight + gap) * static_cast<float>(i)));
    // `stepCell` finds the cell again by this 1-based tag, so it must match the row's index plus
    // one.
    cell->setTag(static_cast<int>(i) + 1);
    rightLayer_->addChild(cell);
  }
}

// The current step's progress; a stage chain shows the goal digit of its last reached step.
void AchievementRewardDialog::showProgress(const ModelArray& chain) {
  if (!amountLabel_)
    return;
  const auto* current = rowAt(chain, chain.size() - 1);
  const AchievementInfo* info = current ? current->getAchievementInfo() : nullptr;
  if (!info)
    return;
  // The row's own type code is compared here, not the dialog's type: for a stage chain
  // `achievementType_` is the shortened code, such as 2001 for row code 200103, and would never
  // pass this limit.
  if (info->getAtype() <= achievement_chain::kStageCodeBase) {
    amountLabel_->setString(achievement_chain::formattedText("Ach_title_desc_%d", achievementType_,
                                                             current->getProgress()));
    return;
  }
  // -1 means that no step is reached yet, which keeps that case apart from a real digit 0 and
  // leaves the label empty.
  int digit = -1;
  for (engine::Ref* item : chain) {
    const auto* row = dynamic_cast<const PlayerAchievement*>(item);
    const AchievementInfo* rowInfo = row ? row->getAchievementInfo() : nullptr;
    if (rowInfo && rowInfo->getAtype() > achievement_chain::kStageCodeBase &&
        row->getIsget() != achievement_chain::kInProgress)
      digit = rowInfo->getAtype() % 10;
  }
  amountLabel_->setString(
      digit < 0 ? ""
                : achievement_chain::formattedText("Ach_title_desc_%d", achievementType_, digit));
}

void AchievementRewardDialog::updateValue(engine::Ref* /*object*/) {
  if (achievementType_ != kGoldType && achievementType_ != kDiamondType)
    return;
  const ModelArray& chain = achievement_chain::rowsOf(achievementType_);
  // The existing cells are filled again instead of being rebuilt; a position without a cell is
  // skipped.
  for (std::ptrdiff_t i = 0; i < chain.size(); ++i) {
    if (AchievementCell* cell = stepCell(static_cast<int>(i) + 1))
      cell->initWithData(dynamic_cast<PlayerAchievement*>(chain.at(i)));
  }
  if (amountLabel_ && !chain.empty()) {
    const auto* last = rowAt(chain, chain.size() - 1);
    amountLabel_->setString(achievement_chain::formattedText("Ach_title_desc_%d", achievementType_,
                                                             last ? last->getProgress() : 0));
  }
}

AchievementCell* AchievementRewardDialog::stepCell(int position) const {
  return rightLayer_ ? dynamic_cast<AchievementCell*>(rightLayer_->getChildByTag(position))
                     : nullptr;
}

void AchievementRewardDialog::gotoPage() {
  const int type = achievementType_;
  // Stage chains are told apart by size because their types come from the configuration and cannot
  // be listed as cases.
  if (type > kLastNamedType) {
    close();
    pushFromLobby(MapLayer::createInstance());
    return;
  }
  // In the cases that leave for another scene, `close` comes first, while the dialog's scene is
  // still the running one. No member is read after it, since removal may release the dialog.
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 9:
    case 12:
    case 16:
      close();
      pushFromLobby(MapLayer::createInstance());
      return;
    case 4:
      close();
      pushFromLobby(EndlessLayerNew::createInstance());
      return;
    case 5:
      close();
      pushFromLobby(SkinLayer::createInstance());
      return;
    case 6:
      close();
      pushFromLobby(WeaponLayer::createInstance(kKnifeTab, 0));
      return;
    case 7:
      close();
      pushFromLobby(WeaponLayer::createInstance(kGunTab, 0));
      return;
    case 8:
      close();
      pushFromLobby(WeaponLayer::createInstance(kDroneTab, 0));
      return;
    case 10:
    case 11:
      close();
      pushFromLobby(BattleChallengeLayer::createInstance());
      return;
    case kGoldType:
      // The mall opens over the dialog, which stays; its close needs no work here.
      static_cast<void>(MallDialog::showMallDialog(
          kGoldPage, nullptr, [] {}, false));
      return;
    case kDiamondType:
      // When diamonds are not on sale the tap does nothing further and the dialog stays open.
      if (diamondsOnSale())
        static_cast<void>(MallDialog::showMallDialog(
            kDiamondPage, nullptr, [] {}, false));
      return;
    default:
      return;  // 13 and any other type lead nowhere
  }
}

void AchievementRewardDialog::close() {
  // Set before the removal, so that a further tap on either button or outside the dialog is
  // ignored while it goes away.
  setClickGuarded(true);
  removeSelf();
}

void AchievementRewardDialog::onClose(engine::Ref* /*sender*/,
                                      engine::Control::EventType /*event*/) {
  // The sound comes before the guard check, so a tap that is ignored is still heard.
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded())
    return;
  close();
}

void AchievementRewardDialog::onContinue(engine::Ref* /*sender*/,
                                         engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  if (isClickGuarded())
    return;
  gotoPage();
}

void AchievementRewardDialog::completedAnimationSequenceNamed(const char* name) {
  // Only the end of the opening timeline lifts the guard; other timelines and a null name leave it
  // alone.
  if (name && std::strcmp(name, kOpening) == 0)
    setClickGuarded(false);
}

void AchievementRewardDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*l*/) {
  UiService::getInstance()->setLabelOutLine(continueControl_.get());
  // Guards the buttons from the moment of loading, so a tap during the opening animation cannot
  // close the dialog or leave it.
  setClickGuarded(true);
}

void AchievementRewardDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref* object) { updateValue(object); }, kUpdate, nullptr);
}

void AchievementRewardDialog::onExit() {
  // The manager must not go on calling a dialog that has left the scene, so the delegate is
  // cleared before the base class exits.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  engine::NotificationCenter::getInstance()->removeObserver(this, kUpdate);
  DialogLayer::onExit();
}

bool AchievementRewardDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  return trackTapOutside(closeNode_.get(), touch);  // true: every touch is swallowed
}

void AchievementRewardDialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  // Goes through `onClose` so that a tap outside gets the same sound and the same guard as the
  // close button; neither argument is used there.
  if (isTapOutside(closeNode_.get(), touch))
    onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}
