/*
 * Shows one achievement step with up to three rewards and lets the player claim it. initWithData
 * fills the cell from a row and keeps that row, and onReceive later claims the same one. The
 * button follows the row's isget through showButton, both when the cell is filled and after a
 * claim. A successful claim ends with a notification carrying the achievement's type.
 */
#include "GameUI/Layer/Achievement/AchievementCell.h"

#include <map>
#include <string>

#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Achievement/AchievementChain.h"
#include "GameUI/Layer/Achievement/AchievementClaim.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "Model/Config/AchievementInfo.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/IdNotification.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr int kAchievementEvent = 410000;

struct ButtonLook {
  int isget;
  const char* picture;
};

// Looked up by isget in showButton; a state without an entry leaves the current picture in place.
const ButtonLook kLooks[] = {
    {achievement_chain::kClaimable, "ui/HomePage/Home_Text_Receive_1.png"},
    {achievement_chain::kInProgress, "ui/HomePage/Home_Text_Receive_6.png"},
    {achievement_chain::kClaimed, "ui/HomePage/Home_Text_Receive_5.png"},
};

}  // namespace

const AchievementCell::Members& AchievementCell::members() {
  static const Members table = {
      {"propccb1", &AchievementCell::propccb1_},
      {"propccb2", &AchievementCell::propccb2_},
      {"propccb3", &AchievementCell::propccb3_},
      {"amountLabel1", &AchievementCell::amountLabel1_},
      {"amountLabel2", &AchievementCell::amountLabel2_},
      {"amountLabel3", &AchievementCell::amountLabel3_},
      {"achievementDetailsLabel", &AchievementCell::achievementDetailsLabel_},
      {"receiveControl", &AchievementCell::receiveControl_}};
  return table;
}

const AchievementCell::Selectors& AchievementCell::selectors() {
  static const Selectors table = {{"onReceive", &AchievementCell::onReceive}};
  return table;
}

// Null for a slot outside the range as well as for a cell that was never bound, so callers test
// the result.
EveryDayRewardCell* AchievementCell::rewardCell(int slot) const {
  const engine::RefPtr<EveryDayRewardCell>* cells[] = {&propccb1_, &propccb2_, &propccb3_};
  return slot >= 0 && slot < kRewardSlots ? cells[slot]->get() : nullptr;
}

void AchievementCell::initWithData(PlayerAchievement* row) {
  // A null row or one without its config leaves the cell as it was, including the row a press
  // would claim.
  const AchievementInfo* info = row ? row->getAchievementInfo() : nullptr;
  if (!info)
    return;
  row_ = row;
  for (int slot = 0; slot < kRewardSlots; ++slot)
    showReward(slot, info->getItemIdByIndex(slot), info->getItemCountByIndex(slot));
  const int atype = info->getAtype();
  // Above the stage code base the number for the text is the last digit of atype, so a code ending
  // in 3 shows 3; otherwise it is the row's target.
  const int goal = atype <= achievement_chain::kStageCodeBase ? info->getTarget() : atype % 10;
  if (achievementDetailsLabel_)
    achievementDetailsLabel_->setString(achievement_chain::formattedText(
        "Ach_title_adesc_%d", achievement_chain::typeOf(row), goal));
  showButton(row->getIsget());
}

void AchievementCell::showReward(int slot, int goodsId, int count) {
  const engine::RefPtr<engine::Label>* labels[] = {&amountLabel1_, &amountLabel2_, &amountLabel3_};
  EveryDayRewardCell* cell = rewardCell(slot);
  engine::Label* label = slot >= 0 && slot < kRewardSlots ? labels[slot]->get() : nullptr;
  // Goods id 0 marks an unused slot. Visibility is set both ways, so a cell filled again with
  // another row shows slots that were hidden before.
  const bool shown = goodsId != 0;
  if (cell)
    cell->setVisible(shown);
  if (label)
    label->setVisible(shown);
  if (!shown)
    return;
  // The count is set before the catalogue lookup and so appears even when the goods row is
  // missing.
  if (label)
    label->setString("x" + std::to_string(count));
  const GoodsInfo* goods = GoodsDao::getInstance()->findById(goodsId);
  if (!cell)
    return;
  if (!goods) {
    cell->showNothing();
    LOG_WARNING("achievement step: goods %d has no catalogue row", goodsId);
    return;
  }
  cell->initCell(goods->getGoodPath(), goods->getGoodsName(), goods->getDesc(), goods->getLevel(),
                 0, goodsId);
}

void AchievementCell::showButton(int isget) {
  if (!receiveControl_)
    return;
  const bool claimable = isget == achievement_chain::kClaimable;
  receiveControl_->setEnabled(claimable);
  UiService::getInstance()->setNodeToGray(receiveControl_.get(), claimable);
  for (const ButtonLook& look : kLooks) {
    if (look.isget != isget)
      continue;
    // The cast gives null when the child is absent or is not a sprite, and the picture is then
    // skipped.
    if (auto* text = dynamic_cast<engine::Sprite*>(receiveControl_->getChildByTag(kTextPictureTag)))
      static_cast<void>(text->setTexture(look.picture));  // a missing picture keeps the file's
  }
  if (engine::Node* highlight = receiveControl_->getChildByTag(kHighlightTag))
    highlight->setVisible(claimable);
}

void AchievementCell::onReceive(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect("zy_button", false);
  // Once a claim has changed the state, a further press stops here and cannot grant the rewards
  // twice.
  if (!row_ || row_->getIsget() != achievement_chain::kClaimable)
    return;
  std::map<int, int> granted;
  // Fills `granted` with what the dialog below shows. On failure neither the button nor the dialog
  // changes.
  if (!achievement_claim::claim(row_.get(), granted))
    return;  // logged: the step stays claimable
  // Reads isget again, since the claim may have changed it.
  showButton(row_->getIsget());
  SoundService::getInstance()->playEffect("gq_rewards", false);
  JniService::onEventOneByOne(kAchievementEvent, "achievement_Id", std::to_string(row_->getId()),
                              "", "");
  static_cast<void>(GetDialog::showGetDialog(granted));  // null only when its file is missing
  // Posted last, when the claim is done and the button is up to date, so that receivers find the
  // new state.
  IdNotification::post("update_achievement", achievement_chain::typeOf(row_.get()));
}
