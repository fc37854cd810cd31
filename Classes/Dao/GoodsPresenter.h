// What a goods grant has the player see, told by the rules to the screens. `GoodsDao::addGoods`
// notifies the registered presenter synchronously at the point of the grant where the goods
// appear (after the grant's writes and the notifications that come before it), so the screens
// open in the order of the grant's effects. GameUI implements it with the goods dialogs; with no
// presenter registered a grant shows nothing.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include <map>

#include "Util/RegisteredPresenter.h"

class GoodsPresenter : public RegisteredPresenter<GoodsPresenter> {
 public:
  virtual ~GoodsPresenter() = default;

  // Goods received: a goods id and the count credited (above 0).
  virtual void presentGoods(int goodsId, int count) = 0;
  // Several goods received at once (goods id to count, each above 0), shown together; the
  // default shows each pair on its own.
  virtual void presentGoodsList(const std::map<int, int>& goods) {
    for (const auto& [goodsId, count] : goods) presentGoods(goodsId, count);
  }
  // A weapon that has become the player's, with its weapon type (3 a knife, any other a gun).
  virtual void presentWeapon(int weaponId, int weaponType) = 0;
  // A wingman kind that has become the player's, by the granted wingman id.
  virtual void presentWingman(int wingmanId) = 0;
};
