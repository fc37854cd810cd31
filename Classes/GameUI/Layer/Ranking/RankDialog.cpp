#include "GameUI/Layer/Ranking/RankDialog.h"

#include <string>

RankDialog* RankDialog::createInstance(int kind) {
  return make<RankDialog>("RankDialog", "kind " + std::to_string(kind));
}
