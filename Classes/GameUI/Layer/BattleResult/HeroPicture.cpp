/*
 * Moves the player's current skin into a row of placeholder nodes. fill turns the skin id into an
 * index with skinIndex, compares it with each child's tag, and asks figure for the armature
 * numbered by the child's position, so the tags choose the node while the order of the children
 * chooses the artwork.
 */
#include "GameUI/Layer/BattleResult/HeroPicture.h"

#include <string>

#include "Service/Game/UserSkinService.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace HeroPicture {

namespace {

constexpr int kFirstSkinId = 1100;
constexpr int kSkinIdStep = 10;

}  // namespace

engine::Node* figure(int number) {
  const std::string name = "skinArmature_" + std::to_string(number);
  // The file is registered first because create looks the armature up by its name.
  if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/UiRole/" + name +
                                                                       ".ExportJson")) {
    LOG_WARNING("the hero figure %s cannot be read", name.c_str());
    return nullptr;
  }
  engine::Armature* armature = engine::Armature::create(name);
  if (!armature) {
    LOG_WARNING("the hero figure %s has no armature", name.c_str());
    return nullptr;
  }
  armature->getAnimation()->playWithIndex(0);
  return armature;
}

int skinIndex(int skinId) {
  // The division drops the remainder: 1130 gives 30 / 10 = 3.
  return (skinId - kFirstSkinId) / kSkinIdStep;
}

void fill(engine::Node* holder) {
  if (!holder)
    return;
  const int index = skinIndex(UserSkinService::getInstance()->getUsingSkinId());
  int position = 0;
  for (engine::Node* child : holder->getChildren()) {
    // Emptied before the tag is tested, so a second fill neither stacks figures nor leaves the
    // previous skin's one behind.
    child->removeAllChildren();
    if (child->getTag() == index) {
      if (engine::Node* shown = figure(position + 1))
        child->addChild(shown);
    }
    ++position;
  }
}

}  // namespace HeroPicture
