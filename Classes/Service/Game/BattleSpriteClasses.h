// What the battle controller asks of its sprite classes as a whole, not of one sprite: the
// class-wide counters a new battle starts again (the player's trial gun and its bullets, the
// sprite indices), the preloading of the player's character, the combat digits and the skills
// while the battle loads, the combat digits' register emptied when a battle ends, and the
// record of preloaded enemy kinds forgotten when a stage ends, so the next one loads again.
// GameUI implements it over the sprite classes (GameUI/Presenter/SpriteClasses) and registers it
// at start-up; with none registered these steps do nothing.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Service/Game/BattleCommonLoads.h"
#include "Util/RegisteredPresenter.h"

class BattleSpriteClasses : public RegisteredPresenter<BattleSpriteClasses> {
 public:
  virtual ~BattleSpriteClasses() = default;

  // The trial gun in use and its bullet count back to 0, and the sprite indices counted from
  // the start again.
  virtual void resetForNewBattle() = 0;
  // Sets the loading steps of the sprite classes: the character's pictures, the combat digits,
  // and the skills and props.
  virtual void addLoads(BattleCommonLoads::Hooks& hooks) = 0;
  // Empties the stacks of combat digits standing on the screen.
  virtual void clearCombatDigits() = 0;
  // Forgets which enemy kinds were preloaded.
  virtual void forgetLoadedKinds() = 0;
};
