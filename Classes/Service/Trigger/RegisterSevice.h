// Completes the class registry once the configuration database can be read. In this order:
//   1. the two special props ("VampireProp", "SpProp");
//   2. "Bullet_" + id for every `BulletInfo` row, with the bullets' creator;
//   3. "Enemy_" + id for every `EnemyInfo` row, with the enemies' creator;
//   4. "Prop_" + id for every `GoodsDropInfo` row, with the props' creator;
//   5. "ElementBodySprite_" + resName for every `DebrisInfo` row, with the body debris' creator;
//   6. "ElementBodySprite_Element_Body";
//   7. "ElementBloodSprite_beiji_xue_1" and "ElementBloodSprite_beiji_xue_2";
//   8. the trigger actions by class name;
//   9. the enemy behaviours;
//  10. the bullet behaviours.
// The creators come from the layers above (StartupClasses); without them only the log line of
// the refusal is written. The registry keeps the first creator of a name, so a name already
// there keeps its own and a second run changes nothing. A table that cannot be read adds no
// names and the registration goes on. Run once by the start-up sequence, after the databases
// are open and before any battle; a row added later has no name until the next start.
//
// A singleton without state, made on first use and never destroyed. GL thread only.
#pragma once

#include <string>

class RegisterSevice {
 public:
  [[nodiscard]] static RegisterSevice* getInstance();

  void registerClass();

 private:
  RegisterSevice() = default;
};
