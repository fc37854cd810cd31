/*
 * Provides the picture of a battle actor. createArmature loads the data on demand and answers null
 * on failure, which leaves the caller free to use createLabelledBox instead; fill then attaches
 * either one to the actor.
 */
#include "GameUI/Sprite/ActorDisplay.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

std::string ActorDisplay::armaturePath(const std::string& folder, const std::string& name) {
  return "armature/" + folder + "/" + name + "/" + name + ".ExportJson";
}

bool ActorDisplay::loadArmature(const std::string& folder, const std::string& name) {
  if (name.empty())
    return false;
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // Data already registered under this name is reused, so the file is not read again for each
  // actor of a kind.
  if (armatures->hasArmatureData(name))
    return true;
  const std::string file = armaturePath(folder, name);
  // A malformed file logs its own error.
  if (engine::FileUtils::getInstance()->isFileExist(file) && armatures->addArmatureFileInfo(file) &&
      armatures->hasArmatureData(name))
    return true;
  LOG_NOTE("the package has no armature %s", name.c_str());
  return false;
}

engine::Armature* ActorDisplay::createArmature(const std::string& folder, const std::string& name,
                                               const std::string& movement) {
  if (!loadArmature(folder, name))
    return nullptr;
  engine::Armature* armature = engine::Armature::create(name);
  if (armature && !movement.empty())
    armature->getAnimation()->play(movement);
  return armature;
}

engine::Node* ActorDisplay::createLabelledBox(const std::string& label, const engine::Size& size) {
  engine::Sprite* box = engine::Sprite::createWithTexture(engine::Texture2D::createMissing(label));
  box->setContentSize(size);
  return box;
}

void ActorDisplay::fill(engine::Node* actor, engine::Node* display) {
  actor->setContentSize(display->getContentSize());
  // Standing at its own anchor offset, the display has its lower left corner at the actor's
  // origin: a 100 x 60 box with a centred anchor goes to (50, 30) and covers (0, 0) to (100, 60).
  display->setPosition(display->getAnchorPointInPoints());
  actor->addChild(display);
}
