/*
 * Maps button names to calls on the battle's controller through one table, which `run` searches
 * for a press or a release and `listed` reads for the lists of names, so a button added there is
 * known to both. The controller is asked for once a name has matched.
 */
#include "DeveloperButtons.h"

#include "Service/Game/GameService.h"

namespace {

struct Button {
  const char* name;
  void (*press)(GameService& battle);
  void (*release)(GameService& battle);  // null: a button that is not held
};

void pressFire(GameService& battle) {
  // As the screen's fire button: a paused battle refuses the hold and nothing fires.
  static_cast<void>(battle.holdFire(&GameService::userAtt));
}

const Button kButtons[] = {
    {"jump", [](GameService& battle) { battle.userJump(nullptr); }, nullptr},
    {"fire", pressFire, [](GameService& battle) { battle.releaseFire(); }},
    {"gun", [](GameService& battle) { battle.changeGun(nullptr, 0); }, nullptr},
    {"knife", [](GameService& battle) { battle.userMelee(nullptr); }, nullptr},
    {"grenade", [](GameService& battle) { battle.throwGrenade(nullptr); },
     [](GameService& battle) { battle.throwGrenadeOut(); }},
    {"skill", [](GameService& battle) { battle.showBigSkill(nullptr); }, nullptr},
};

DeveloperButtons::Press run(const std::string& name, bool release) {
  for (const Button& button : kButtons) {
    // A button without a release function is passed over on release, so releasing `jump` ends as
    // kUnknown, as a name not in the table does.
    if (name != button.name || (release && !button.release))
      continue;
    GameService* battle = GameService::getInstance();
    // The battle is asked about after the name, so an unknown name answers kUnknown even outside a
    // battle.
    if (!battle->getGameing())
      return DeveloperButtons::Press::kNoBattle;
    (release ? button.release : button.press)(*battle);
    return DeveloperButtons::Press::kPressed;
  }
  return DeveloperButtons::Press::kUnknown;
}

std::string listed(bool heldOnly) {
  std::string names;
  for (const Button& button : kButtons) {
    // The separator goes before each name but the first: the held names come out as "fire,
    // grenade".
    if (!heldOnly || button.release)
      names += (names.empty() ? "" : ", ") + std::string(button.name);
  }
  return names;
}

}  // namespace

DeveloperButtons::Press DeveloperButtons::press(const std::string& name) {
  return run(name, false);
}

DeveloperButtons::Press DeveloperButtons::release(const std::string& name) {
  return run(name, true);
}

std::string DeveloperButtons::names() {
  return listed(false);
}

std::string DeveloperButtons::heldNames() {
  return listed(true);
}
