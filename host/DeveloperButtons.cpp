#include "DeveloperButtons.h"

#include "Service/Game/GameService.h"
#include "engine/scene/Director.h"

namespace {

struct Button {
  const char* name;
  void (*press)(GameService& battle);
  void (*release)(GameService& battle);  // null: a button that is not held
};

void pressFire(GameService& battle) {
  battle.setAttButtonClicked(true);
  engine::Director::getInstance()->getScheduler()->schedule(
      [](float dt) { GameService::getInstance()->userAtt(dt); }, &battle, 0.0f, false,
      GameService::kHeldFireKey);
}

void releaseFire(GameService& battle) {
  battle.setAttButtonClicked(false);
  engine::Director::getInstance()->getScheduler()->unschedule(GameService::kHeldFireKey, &battle);
}

const Button kButtons[] = {
    {"jump", [](GameService& battle) { battle.userJump(nullptr); }, nullptr},
    {"fire", pressFire, releaseFire},
    {"gun", [](GameService& battle) { battle.changeGun(nullptr, 0); }, nullptr},
    {"knife", [](GameService& battle) { battle.userMelee(nullptr); }, nullptr},
    {"grenade", [](GameService& battle) { battle.throwGrenade(nullptr); },
     [](GameService& battle) { battle.throwGrenadeOut(); }},
    {"skill", [](GameService& battle) { battle.showBigSkill(nullptr); }, nullptr},
};

DeveloperButtons::Press run(const std::string& name, bool release) {
  for (const Button& button : kButtons) {
    if (name != button.name || (release && !button.release))
      continue;
    GameService* battle = GameService::getInstance();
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
