/*
 * Fills one grid cell from the rows of an achievement type and opens that type's dialog on a tap.
 * The names in `members` and `selectors` tie the layout to the fields and the handler, and
 * `initWithData` then draws from the row list and the completed and claimable counts taken from
 * it. It also keeps the type, which is all the tap handler passes on. Nodes absent when
 * `initWithData` runs are skipped and not filled later, so the layout has to be loaded first.
 */
#include "GameUI/Layer/Achievement/AchievementTypeCell.h"

#include <string>

#include "GameUI/Layer/Achievement/AchievementChain.h"
#include "GameUI/Layer/Achievement/AchievementRewardDialog.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/Game/SoundService.h"
#include "Util/NullSafeNodes.h"
#include "Util/SceneManager.h"

namespace {

using null_safe::setShown;

// The first non-empty icon of the chain.
std::string iconOf(const ModelArray& chain) {
  // The cast gives null for an entry of another type, and a row without info or with an empty icon
  // is passed over too, so one bad row does not hide a later icon.
  for (engine::Ref* item : chain) {
    const auto* row = dynamic_cast<const PlayerAchievement*>(item);
    const AchievementInfo* info = row ? row->getAchievementInfo() : nullptr;
    if (info && !info->getIcon().empty())
      return info->getIcon();
  }
  return "";
}

}  // namespace

const AchievementTypeCell::Members& AchievementTypeCell::members() {
  // Built on the first call and shared by all cells: the entries are pointers to members, so they
  // fit whichever cell is being bound.
  static const Members table = {{"titleLabel", &AchievementTypeCell::titleLabel_},
                                {"detailsLabel", &AchievementTypeCell::detailsLabel_},
                                {"tipCCB", &AchievementTypeCell::tipCCB_},
                                {"colorLayer", &AchievementTypeCell::colorLayer_},
                                {"trophySprite1", &AchievementTypeCell::trophySprite1_},
                                {"trophySprite2", &AchievementTypeCell::trophySprite2_},
                                {"trophySprite3", &AchievementTypeCell::trophySprite3_},
                                {"lightSprite", &AchievementTypeCell::lightSprite_},
                                {"achievementControl", &AchievementTypeCell::achievementControl_}};
  return table;
}

const AchievementTypeCell::Selectors& AchievementTypeCell::selectors() {
  static const Selectors table = {{"onAchievement", &AchievementTypeCell::onAchievement}};
  return table;
}

void AchievementTypeCell::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
  if (titleLabel_)
    titleLabel_->enableOutline(engine::Color4B(0, 0, 0, 200), 2);
}

void AchievementTypeCell::initWithData(int type) {
  achievementType_ = type;
  const ModelArray& chain = achievement_chain::rowsOf(type);
  const int completed = achievement_chain::completedCount(chain);
  // Cover and glow test the same count from opposite sides, so exactly one is asked for: 0
  // completed gives the cover, 1 or more the glow.
  setShown(colorLayer_.get(), completed == 0);
  setShown(lightSprite_.get(), completed > 0);
  setShown(tipCCB_.get(), achievement_chain::claimableCount(chain) > 0);
  if (titleLabel_)
    titleLabel_->setString(achievement_chain::textOf("Ach_title_atype_%d", type));
  if (detailsLabel_)
    detailsLabel_->setString(achievement_chain::textOf("Ach_title_atypeDes_%d", type));
  const std::string icon = iconOf(chain);
  // The field is a plain node, so the cast checks that it really is a sprite. With no icon in the
  // chain the sprite keeps the texture it has.
  if (auto* sprite = dynamic_cast<engine::Sprite*>(trophySprite2_.get()); sprite && !icon.empty())
    sprite->setTexture(icon);
  achievement_chain::showTrophy(
      trophySprite1_.get(), trophySprite3_.get(),
      achievement_chain::trophyLevel(static_cast<int>(chain.size()), completed));
}

bool AchievementTypeCell::isRedDotShown() const {
  // Reads the flag back from the node instead of counting again, so the answer is as old as the
  // last `initWithData`.
  return tipCCB_ && tipCCB_->isVisible();
}

void AchievementTypeCell::setScrollView(engine::ScrollView* view) {
  if (!achievementControl_)
    return;
  achievementControl_->setScrollView(view);
  achievementControl_->setSwallowTouches(false);
}

void AchievementTypeCell::onAchievement(engine::Ref* /*sender*/,
                                        engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect("zy_button", false);
  // The guard goes up before the dialog is made, and `setClickEnable` below runs even when
  // creation gave null, so both outcomes leave the button by the same path.
  setClickGuarded(true);
  if (AchievementRewardDialog* dialog = AchievementRewardDialog::createInstance()) {
    dialog->initWithData(achievementType_);
    dialog->setName(AchievementRewardDialog::kOverlayName);
    SceneManager::getInstance()->addNodeToScene(AchievementRewardDialog::kOverlayName, dialog,
                                                engine::Vec2(0, 0));
  }
  setClickEnable(kClickDelay);
}
