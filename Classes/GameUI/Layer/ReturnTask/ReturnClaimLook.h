// The pieces the returning-player pages share: the look of a claim button by its task's state
// (0 grey "cant_award_label", 1 in colour "award_label" with its highlight, 2 grey "YILINGQU";
// the button's child 1 is its label, child 2 its highlight), a reward cell showing a task's
// item, and the task of a list at a position (null past its end).
//
// Stateless. GL thread only.
#pragma once

#include "Model/Base/ModelBase.h"

class EveryDayRewardCell;
class PlayerReturnTask;

namespace engine {
class ControlButton;
}

namespace return_claim_look {

constexpr int kLabelTag = 1;
constexpr int kHighlightTag = 2;

// Sets the claim button for the state; nothing for a null button.
void show(engine::ControlButton* button, int state);
// The cell shows item `item` (1 to 4) of the task's row: the goods and its count; nothing for a
// null cell, and an empty cell for an empty item.
void showItem(EveryDayRewardCell* cell, const PlayerReturnTask* task, int item);
// The task at the position of the list, or null.
[[nodiscard]] PlayerReturnTask* taskAt(const ModelArray& tasks, std::ptrdiff_t position);

}  // namespace return_claim_look
