/*
 * Derives what a skin looks like from its id, quality and level, and applies it to nodes the
 * caller owns. Nothing is stored here: showArmature judges by the holder's present children what
 * to add or clear, so it can be called repeatedly.
 */
#include "GameUI/Layer/Skin/SkinLooks.h"

#include "Dao/DictionaryDao.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kLitStar = "ui/Hero/Hero_Star_1.png";
constexpr const char* kDimStar = "ui/Hero/Hero_Star_2.png";
constexpr int kFamilyBase = 1100;

// The family's armature in the holder's child, looping its first movement.
void addArmature(engine::Node* child, int place) {
  const std::string name = "skinArmature_" + std::to_string(place);
  const std::string file = "armature/UiRole/" + name + ".ExportJson";
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // The armature is created only after its file has loaded, since the name is looked up in that
  // data.
  engine::Armature* armature =
      armatures->addArmatureFileInfo(file) ? engine::Armature::create(name) : nullptr;
  if (!armature) {
    LOG_WARNING("the skin armature %s cannot be made", file.c_str());
    return;
  }
  armature->getAnimation()->playWithIndex(0, -1, 1);
  child->addChild(armature);
}

}  // namespace

namespace skin_looks {

// For 1123: 23 / 10 is 2, so the quality step drops out.
int familyOf(int skinId) {
  return (skinId - kFamilyBase) / 10;
}

// Integer division cuts the last digit: 1123 becomes 112, then 1120.
int firstIdOf(int skinId) {
  return skinId / 10 * 10;
}

std::string gradePicture(int quality) {
  return DictionaryDao::getInstance()->findInfoPathValue("skin_quality", quality);
}

// Level 3 lights stars 1 to 3 and dims 4 and 5; level 0 dims all, and 5 or more lights all.
void showStars(const Stars& stars, int level) {
  for (int t = 1; t <= kStarCount; ++t) {
    if (engine::Sprite* star = stars[t - 1])
      static_cast<void>(star->setTexture(level >= t ? kLitStar : kDimStar));
  }
}

void showArmature(engine::Node* holder, int skinId) {
  if (!holder)
    return;
  const int family = familyOf(skinId);
  int place = 0;
  for (engine::Node* child : holder->getChildren()) {
    // Counted for every child, matching or not, because the armature's number is the child's
    // position and not its tag.
    ++place;
    // Clearing the others leaves one family on show. A step from 1120 to 1121 stays in family 2,
    // so its armature keeps playing and is not built again.
    if (child->getTag() != family)
      child->removeAllChildren();
    else if (child->getChildrenCount() == 0)
      addArmature(child, place);
  }
}

}  // namespace skin_looks
