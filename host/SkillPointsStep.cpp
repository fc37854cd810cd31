/*
 * Changes the skill points of the character in battle with the current guide taken off for the
 * duration of the call.
 */
#include "SkillPointsStep.h"

#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Data/Guide.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "engine/base/RefPtr.h"

int SkillPointsStep::add(float points) {
  UserRole* role = UserRole::inBattle();
  if (!GameService::getInstance()->getGameing() || !role)
    return -1;
  GuideService* guides = GuideService::getInstance();
  // This reference keeps the guide alive while the service does not hold it.
  const engine::RefPtr<Guide> guide(guides->getGuide());
  guides->setGuide(nullptr);
  role->changeSp(points);
  guides->setGuide(guide.get());
  return role->getSP();
}
