// The host's developer step `skin ID`: the player owns skin ID (granted as a purchase grants it,
// `GoodsDao::addGoods`, when not owned yet) and wears it through `UserSkinService::useSkin`, so
// the next battle's character carries the skin's figure, buffs and big skill. The battle in play
// keeps the skin it started with. Main thread only.
#pragma once

class SkinStep {
 public:
  // False (nothing changed) for an id that names no skin of the configuration, a skin the save
  // keeps no row of (a later quality step is reached from its family's row), or a grant that is
  // not saved.
  [[nodiscard]] static bool wear(int skinId);
};
