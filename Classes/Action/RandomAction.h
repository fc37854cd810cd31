// The level scripts' random action: it runs one of the actions of its `RandomActionInfo` group,
// drawn by weight. For now it holds only the rows it reads: a group number to the group's rows,
// read once per group and kept for the whole run, empty at load.
//
// GL thread only.
#pragma once

#include <map>

#include "Model/Base/ModelBase.h"

class RandomAction {
 public:
  using GroupCache = std::map<int, ModelArray>;

  // Group number to its `RandomActionInfo` rows.
  static GroupCache& ramdomTypeCache();
};
