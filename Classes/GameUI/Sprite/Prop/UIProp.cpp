/*
 * Shows one interface armature at a time under a holder node, loading its data on first use.
 * `setArmature` clears the old display before it tries the new one, so a failed load leaves the
 * holder empty.
 */
#include "GameUI/Sprite/Prop/UIProp.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

[[nodiscard]] bool loaded(const std::string& name) {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  if (armatures->hasArmatureData(name))
    return true;
  // The name is looked up again after reading, since a file that loads may still not define it.
  const std::string file = "armature/ui/" + name + ".ExportJson";
  // A malformed file logs its own error.
  if (engine::FileUtils::getInstance()->isFileExist(file) && armatures->addArmatureFileInfo(file) &&
      armatures->hasArmatureData(name))
    return true;
  LOG_NOTE("the package has no armature %s for the display", name.c_str());
  return false;
}

}  // namespace

bool UIProp::setArmature(const std::string& name, int index, float scale, float speed) {
  removeAllChildren();
  armature_ = nullptr;
  if (!loaded(name))
    return false;
  armature_ = engine::Armature::create(name);
  armature_->setScale(scale);
  const engine::Size box = armature_->getContentSize();
  // A 100 x 60 box at scale 0.5 is shifted by (-25, -15), and the content size becomes 50 x 30.
  armature_->setPosition(-box.width * scale * 0.5f, -box.height * scale * 0.5f);
  armature_->getAnimation()->playWithIndex(index);
  addChild(armature_);
  armature_->getAnimation()->setSpeedScale(speed);
  setContentSize(engine::Size(box.width * scale, box.height * scale));
  return true;
}
