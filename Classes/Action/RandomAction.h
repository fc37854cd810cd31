// The level scripts' random branch: of the `RandomActionInfo` rows of the group whose number
// is the trigger row's actionId, one is drawn by weight (`WeightedChoice`: each row wins as
// many draws of 0 .. total - 1 as it weighs; weights 1 and 1 take each row on one draw of
// two), and the registered trigger the row names counts the event without testing its
// condition, running its action when its count is reached (`Trigger::onEvent`).
//
// A group's rows and weights are read once, the first time the group is used, and kept for the
// whole run (`ramdomTypeCache`), so a steady branch reads nothing and allocates nothing. A
// branch whose chosen row names no registered trigger, or a group without rows, runs nothing
// (logged). A branch that leads back to a group already running in it (a random action choosing
// a random action of the same group, directly or further down) stops there, logged: the same
// cut by the set of visited groups as the volley chain's, so a looped branch ends instead of
// recursing for ever. Preloading follows the chosen triggers' actions with the same cut.
//
// Registered at start-up. GL thread only.
#pragma once

#include <map>
#include <vector>

#include "Action/SpriteAction.h"
#include "Model/Base/ModelBase.h"

class RandomActionInfo;
class Trigger;

class RandomAction : public SpriteAction {
 public:
  static constexpr const char* CLAZZ = "RandomAction";

  // One group's rows in the database's order, with their weights.
  struct Group {
    ModelArray rows;
    std::vector<int> weights;
  };
  using GroupCache = std::map<int, Group>;

  void exec(GameEvent* event) override;
  void loadTex(int type) override;

  // The group's rows, read on first use.
  static const Group& group(int type);
  // The row of the group a draw of 0 .. total weight - 1 takes (-1: the first row, for a
  // group whose weights are all 0); null when there is none.
  [[nodiscard]] static RandomActionInfo* rowFor(int type, int draw);
  // The group number to its rows.
  static GroupCache& ramdomTypeCache();

 private:
  // The registered trigger of the row drawn for the group, or null (logged).
  [[nodiscard]] static Trigger* drawTrigger(int type);
  // True (logged) when the group already runs in the branch in hand; otherwise notes it.
  [[nodiscard]] static bool entersLoop(int type);
  static void leave(int type);
};
