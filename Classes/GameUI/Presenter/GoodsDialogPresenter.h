// The screens of a goods grant: goods received open the goods-received dialog with that one
// pair (or with every pair of a list); a new weapon or wingman opens its reveal, added to the
// running scene as the overlay "GetWeaponsDialog" at (0, 0).
//
// One process-wide instance, never destroyed; the start-up registers it as the goods presenter.
// GL thread only.
#pragma once

#include <map>

#include "Dao/GoodsPresenter.h"

class GoodsDialogPresenter : public GoodsPresenter {
 public:
  [[nodiscard]] static GoodsDialogPresenter* getInstance();

  void presentGoods(int goodsId, int count) override;
  void presentGoodsList(const std::map<int, int>& goods) override;
  void presentWeapon(int weaponId, int weaponType) override;
  void presentWingman(int wingmanId) override;

 private:
  GoodsDialogPresenter() = default;
};
