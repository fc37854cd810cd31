#include "DeveloperButtons.h"

#include "Service/Game/GameService.h"

namespace {

struct Button {
  const char* name;
  void (*run)(GameService& battle);
};

const Button kButtons[] = {
    {"jump", [](GameService& battle) { battle.userJump(nullptr); }},
};

}  // namespace

DeveloperButtons::Press DeveloperButtons::press(const std::string& name) {
  for (const Button& button : kButtons) {
    if (name != button.name)
      continue;
    GameService* battle = GameService::getInstance();
    if (!battle->getGameing())
      return Press::kNoBattle;
    button.run(*battle);
    return Press::kPressed;
  }
  return Press::kUnknown;
}

std::string DeveloperButtons::names() {
  std::string names;
  for (const Button& button : kButtons)
    names += (names.empty() ? "" : ", ") + std::string(button.name);
  return names;
}
