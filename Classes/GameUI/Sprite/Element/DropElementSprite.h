// The base of everything that falls out of an enemy, an obstacle or a gun (blood, splinters,
// metal scraps, body parts, spent casings) and of the props: a battle sprite that lives in one
// pool, `_objecPool`, keyed by class name, and is reset from a `DropElementVO` each time the
// pool hands it out.
//
// Pool: `getDropForPool` takes an element of the description's name from the pool (made by
// `createDropElement` when none is idle, see DropElementCreator.h), starts a new life of it
// (SpritePool.h) and resets it from the description; `putDropToPool` ends its life and makes it
// idle under its class name. The owning code takes an element off the scene before it puts it
// back. `initPool(counts)` makes the counts the wanted ones (no cap), fills the pool and makes
// room in the battle's debris lists for every element it holds (a name
// that cannot be made stops filling, logged; a negative count counts as 0); `initPool()` wants
// only kShellsWanted casings, which frees the idle elements of every other name; `releasePool`
// frees the idle elements and keeps the wanted counts.
//
// In the battle an element is an actor (`BattleActor`) that moves once a step; it has no
// behaviour of its own (`AI` does nothing) and no health.
//
// Ownership: the pool holds every element it made for the whole process; the battle's lists
// and the layer it is shown on hold it while it is in use. GL thread only.
#pragma once

#include <map>
#include <string>

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Data/DropElementVO.h"
#include "Service/Game/BattleActor.h"
#include "Util/ObjecPool.h"

class DropElementSprite : public SpriteBase, public BattleActor {
 public:
  // The casings `initPool()` wants, and their class name.
  static constexpr int kShellsWanted = 5;
  static constexpr const char* kShellClassName = "ElementShellSprite";

  // The pool of every drop element and prop, made at load and kept for the process.
  static ObjecPool<DropElementSprite>* const _objecPool;

  // An element of the description's name, in a new life and reset from the description; null
  // when the name cannot be made (the pool logs it): the caller goes on without it.
  [[nodiscard]] static DropElementSprite* getDropForPool(const DropElementVO& description);
  // Ends the element's life and makes it idle under its class name; null is ignored.
  static void putDropToPool(DropElementSprite* element);
  // Makes the counts the pool's wanted counts and fills it.
  static void initPool(const std::map<std::string, int>& counts);
  // Wants kShellsWanted casings only, and fills.
  static void initPool();
  // Frees the idle elements; the wanted counts are kept.
  static void releasePool();

  // The pool key: the name it was made under.
  virtual std::string getClassName() const = 0;
  // Hides the element after `delay` seconds and puts it back into the pool.
  virtual void destroy(float delay) = 0;
  // Places the element at the description's point (logical and node position).
  virtual void resetState(const DropElementVO& description);

  void AI(float /*dt*/) override {}

 protected:
  DropElementSprite() = default;
};
