// What the achievement screens read from one chain (the rows of one achievement type, in step
// order): the type of a row, the completed and claimable counts, the trophy level and the
// localised texts keyed by type.
//
// A row's state ("isget"): 1 in progress, 0 reached and claimable, 2 claimed. Stateless; GL
// thread only (it reads the Dao's rows).
#pragma once

#include <string>

#include "Model/Base/ModelBase.h"

class PlayerAchievement;

namespace engine {
class Node;
}

namespace achievement_chain {

constexpr int kClaimable = 0;
constexpr int kInProgress = 1;
constexpr int kClaimed = 2;
// Type codes above this one are stage codes whose chain is the code / 100 and whose goal is
// the code's last digit.
constexpr int kStageCodeBase = 100000;

// The type a row belongs to.
int typeOf(const PlayerAchievement* row);
// The rows of a type, empty when it has none.
const ModelArray& rowsOf(int type);
int completedCount(const ModelArray& chain);
int claimableCount(const ModelArray& chain);
// The trophy level (1 to 3) of a chain of 3 or 5 steps; 0 for any other length, whose
// pictures stay as the screen file has them.
int trophyLevel(int steps, int completed);
// Sets the trophy frame and base pictures of a level; nothing for level 0.
void showTrophy(engine::Node* frame, engine::Node* base, int level);
// The localised text of the key pattern with the type (e.g. "Ach_title_atype_%d").
std::string textOf(const char* keyPattern, int type);
// The localised text of the key pattern with the type, used as a format for one number.
std::string formattedText(const char* keyPattern, int type, int value);

}  // namespace achievement_chain
