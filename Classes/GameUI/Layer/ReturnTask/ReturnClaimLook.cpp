/*
 * Turns a task's state, goods and list position into what the pages show; null buttons, cells and
 * tasks are accepted, so callers can pass the result of a lookup unchecked.
 */
#include "GameUI/Layer/ReturnTask/ReturnClaimLook.h"

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/ReturnTaskInfo.h"
#include "Model/Data/PlayerReturnTask.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace return_claim_look {

void show(engine::ControlButton* button, int state) {
  if (!button)
    return;
  const bool claimable = state == 1;
  button->setEnabled(claimable);
  // The flag is true for colour and false for grey.
  UiService::getInstance()->setNodeToGray(button, claimable);
  // A state other than 1 and 2 takes the last text, the same as 0.
  const char* key = claimable ? "award_label" : state == 2 ? "YILINGQU" : "cant_award_label";
  if (auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(kLabelTag)))
    label->setString(LanguageService::getInstance()->getInternationString(key));
  if (engine::Node* highlight = button->getChildByTag(kHighlightTag))
    highlight->setVisible(claimable);
}

void showItem(EveryDayRewardCell* cell, const PlayerReturnTask* task, int item) {
  if (!cell)
    return;
  const ReturnTaskInfo* info = task ? task->getReturnTaskInfo() : nullptr;
  const int goodsId = info ? info->getItemIdByIndex(item) : 0;
  // A null info has already given 0, so info is not null below this block.
  if (goodsId == 0) {
    cell->showNothing();
    return;
  }
  cell->initCellOfOnline(goodsId, info->getItemCountByIndex(item));
}

PlayerReturnTask* taskAt(const ModelArray& tasks, std::ptrdiff_t position) {
  // The range test comes before at(), so row 0 (position -1) gives null.
  return position >= 0 && position < tasks.size()
             ? dynamic_cast<PlayerReturnTask*>(tasks.at(position))
             : nullptr;
}

}  // namespace return_claim_look
