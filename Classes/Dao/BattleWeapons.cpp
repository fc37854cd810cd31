#include "Dao/BattleWeapons.h"

void BattleWeapons::refill() {
  if (BattleWeapons* battle = registered())
    battle->refillRoleGuns();
}
