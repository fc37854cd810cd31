// The reveal of a newly owned weapon or wingman. The caller makes it, says what to reveal
// (`showWeapon` or `showWingman`) and adds it to the running scene as the overlay
// "GetWeaponsDialog"; goods queued with `setAfterShowItem` follow in a goods dialog when the
// reveal closes (`closeReveal`).
//
// The dialog keeps what it reveals: the weapon and whether it is a gun, or the wingman and its
// display scale.
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include <map>

#include "GameUI/Layer/DialogLayer.h"

class GetWeaponsDialog : public DialogLayer {
 public:
  CREATE_FUNC(GetWeaponsDialog)
  static GetWeaponsDialog* createInstance();

  // A gun for every weapon type but 3 (a knife).
  void showWeapon(int weaponId, int weaponType);
  // The wingman at its configured scale / 100 x 2.5.
  void showWingman(int wingmanId);
  void setAfterShowItem(const std::map<int, int>& goods) { afterShowItems_ = goods; }

  // The end of the reveal: the queued goods (if any) open a goods dialog; the reveal goes.
  void closeReveal();

  int getWeaponId() const { return weaponId_; }
  bool isGun() const { return gun_; }
  int getWingmanId() const { return wingmanId_; }
  float getWingmanScale() const { return wingmanScale_; }

  void onEnter() override;

 protected:
  GetWeaponsDialog() = default;

 private:
  int weaponId_ = 0;
  bool gun_ = false;
  int wingmanId_ = 0;
  float wingmanScale_ = 0.0f;
  std::map<int, int> afterShowItems_;
};
