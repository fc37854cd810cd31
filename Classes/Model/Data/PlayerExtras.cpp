/*
 * Adds to a player's balances and handles its two weapon slots by a zero-based index. The balance
 * setters take a signed change, not a new total: each reads the stored number, adds the change
 * within the int range and stores the sum.
 */
#include <algorithm>

#include "Model/Config/ColumnIndex.h"
#include "Model/Data/Player.h"
#include "engine/base/NumberText.h"

namespace {

// a + b held to the int range, so that no count can wrap around.
int clampedSum(int a, int b) {
  return engine::clampToInt(static_cast<long long>(a) + b);
}

}  // namespace

// An index other than 0 or 1 changes nothing.
void Player::setWeaponId(int index, int id) {
  if (index == 0) {
    weaponId1_.setValue(id);
  } else if (index == 1) {
    weaponId2_.setValue(id);
  }
}

int Player::getWeaponId(int index) const {
  return ColumnIndex::zeroBased(index, {weaponId1_.getValue(), weaponId2_.getValue()});
}

bool Player::isExistWeapon(int id) const {
  return id == weaponId1_.getValue() || id == weaponId2_.getValue();
}

int Player::getWeaponNum() const {
  return ColumnIndex::countNonZero({weaponId1_.getValue(), weaponId2_.getValue()});
}

// Money stops at 0: 30 held with a delta of -50 leaves 0.
void Player::setMoneyValue(int delta) {
  money_.setValue(std::max(0, clampedSum(money_.getValue(), delta)));
}

void Player::setMedalValue(int delta) {
  medal_.setValue(std::max(0, clampedSum(medal_.getValue(), delta)));
}

void Player::setGrenadeNumber(int delta) {
  grenade_.setValue(clampedSum(grenade_.getValue(), delta));
}

void Player::setBloodBagNumber(int delta) {
  bloodBag_.setValue(clampedSum(bloodBag_.getValue(), delta));
}
