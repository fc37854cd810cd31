// The shared visual effects of UiService: grey look, the weapon reveal, button backgrounds,
// currency glows, a progress bar from a sprite, the floating motion and label outlines.
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Service/Game/UiService.h"
#include "Util/WeaponIconStage.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

const char* const kWeaponFolder = "armature/UIWeapon/";
const char* const kGoldLight = "FKqian_fg";
const char* const kDiamondLight = "FKzhuan_fg";
const char* const kGoldLightKey = "UIPROP1";
const char* const kDiamondLightKey = "UIPROP2";

constexpr float kFloatRise = 10.0f;
constexpr float kFloatSeconds = 0.5f;
constexpr float kFloatEaseRate = 2.0f;

const engine::Color4B kOutlineColour(0, 0, 0, 255);
constexpr int kOutlineWidth = 2;
constexpr int kLabelFrontZOrder = 1;

// Reads an armature's files: the sprite sheets (".plist") into the frame cache, then the
// armature file. The sample package does not hold every weapon's reveal, so a file it lacks
// is a note; answers whether the armature of that name is loaded afterwards (noted when not).
[[nodiscard]] bool loadArmature(const std::vector<std::string>& sheets, const std::string& file,
                                const std::string& name) {
  engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
  for (const std::string& sheet : sheets) {
    if (fileUtils->isFileExist(sheet))
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    else
      LOG_NOTE("the sprite sheet %s is not in the package", sheet.c_str());
  }
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  if (file.empty() || !fileUtils->isFileExist(file))
    LOG_NOTE("the armature file %s is not in the package", file.c_str());
  else if (!armatures->isFileLoaded(file))
    (void)armatures->addArmatureFileInfo(file);  // a malformed file logs its own error
  if (armatures->hasArmatureData(name))
    return true;
  LOG_NOTE("no armature %s is loaded; it is not shown", name.c_str());
  return false;
}

// Plays the armature's first movement with the movement's own loop setting.
void playFirstMovement(engine::Armature* armature) {
  if (armature->getAnimation()->getMovementCount() > 0)
    armature->getAnimation()->playWithIndex(0);
}

// A new armature of that name under the parent, playing its first movement; null when it
// cannot be made.
[[nodiscard]] engine::Armature* addArmature(engine::Node* parent, const std::string& name) {
  engine::Armature* armature = engine::Armature::create(name);
  if (!armature)
    return nullptr;
  parent->addChild(armature);
  playFirstMovement(armature);
  return armature;
}

// The armature `name` as the parent's child with the tag: the armature there already when it
// shows that name, played again from its start; otherwise a new one, which takes the place,
// position and z-order of an armature of another name. When `name` is not loaded the old
// armature goes too, so that no other weapon stays on show.
[[nodiscard]] engine::Armature* showTaggedArmature(engine::Node* parent, const std::string& name,
                                                   int tag, bool loaded) {
  auto* old = dynamic_cast<engine::Armature*>(parent->getChildByTag(tag));
  if (old && loaded && old->getName() == name) {
    playFirstMovement(old);
    return old;
  }
  engine::Armature* shown = loaded ? addArmature(parent, name) : nullptr;
  if (old) {
    if (shown) {
      shown->setPosition(old->getPosition());
      shown->setLocalZOrder(old->getLocalZOrder());
    }
    old->removeFromParent();
  }
  if (shown)
    shown->setTag(tag);
  return shown;
}

void addLight(engine::Sprite* sprite, const char* armature, const char* pathKey) {
  if (!sprite)
    return;
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue(pathKey);
  // The light only plays on the sprite; nothing is done with it once it is added.
  if (loadArmature({}, file, armature))
    static_cast<void>(addArmature(sprite, armature));
}

}  // namespace

void UiService::setNodeToGray(engine::Node* node, bool normal) {
  if (!node)
    return;
  const engine::ShaderProgram program =
      normal ? engine::ShaderProgram::DEFAULT_TEXTURED : engine::ShaderProgram::GRAYSCALE;
  if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
    using State = engine::Control::State;
    for (State state : {State::DISABLED, State::NORMAL, State::HIGH_LIGHTED}) {
      if (engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state))
        background->setShaderProgram(program);
    }
    return;
  }
  if (auto* drawable = dynamic_cast<engine::Drawable*>(node))
    drawable->setShaderProgram(program);
}

engine::Armature* UiService::showWeaponAnimation(engine::Node* node, int weaponId, int level,
                                                 bool gun) {
  if (!node) {
    LOG_NOTE("no node to show the weapon %d on", weaponId);
    return nullptr;
  }
  const std::string id = std::to_string(weaponId);
  std::string name;
  bool loaded = false;
  if (gun) {
    const std::string folder = kWeaponFolder + ("wuqi_qiang_" + id) + "/";
    name = "wuqi_qiang_" + id + "_" + std::to_string(weaponIconStage(level));
    loaded = loadArmature({folder + "wuqi_qiang_" + id + "_gx.plist", folder + name + ".plist"},
                          folder + name + ".ExportJson", name);
  } else {
    name = "wuqi_jinzhan_" + id;
    loaded = loadArmature({}, kWeaponFolder + name + "/" + name + ".ExportJson", name);
  }
  return showTaggedArmature(node, name, kWeaponAnimationTag, loaded);
}

void UiService::setControlButtonBG(engine::ControlButton* button, const std::string& imageFile) {
  if (!button || imageFile.empty()) {
    LOG_NOTE("no button or no image for a button background");
    return;
  }
  using State = engine::Control::State;
  for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::SELECTED, State::DISABLED})
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(imageFile), state);
}

void UiService::addGoldDiamondLight(engine::Sprite* gold, engine::Sprite* diamond) {
  addLight(gold, kGoldLight, kGoldLightKey);
  addLight(diamond, kDiamondLight, kDiamondLightKey);
}

engine::ProgressTimer* UiService::createProgressTimerWithCCBSprite(
    engine::Sprite* sprite, engine::ProgressTimer::Type type, const engine::Vec2& midpoint,
    const engine::Vec2& barChangeRate, float percentage) {
  engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
  if (!bar)
    return nullptr;
  bar->setAnchorPoint(sprite->getAnchorPoint());
  bar->setPosition(sprite->getPosition());
  bar->setType(type);
  bar->setMidpoint(midpoint);
  bar->setBarChangeRate(barChangeRate);
  bar->setPercentage(percentage);
  if (engine::Node* parent = sprite->getParent()) {
    const int zOrder = sprite->getLocalZOrder();
    // The bar holds the sprite, so taking it out of the parent does not free it.
    sprite->removeFromParent();
    parent->addChild(bar, zOrder);
  }
  return bar;
}

void UiService::runFloatAction(engine::Node* node) {
  if (!node || node->getActionByTag(kFloatActionTag))
    return;
  const engine::Vec2 up(0.0f, kFloatRise);
  const engine::Vec2 down(0.0f, -kFloatRise);
  auto* motion = engine::Sequence::create(
      engine::ActionEase::createSineOut(engine::MoveBy::create(kFloatSeconds, up)),
      engine::ActionEase::createSineIn(engine::MoveBy::create(kFloatSeconds, down)),
      engine::ActionEase::createOut(engine::MoveBy::create(kFloatSeconds, down), kFloatEaseRate),
      engine::ActionEase::createIn(engine::MoveBy::create(kFloatSeconds, up), kFloatEaseRate));
  engine::RepeatForever* forever = engine::RepeatForever::create(motion);
  forever->setTag(kFloatActionTag);
  node->runAction(forever);
}

void UiService::setLabelOutLine(engine::ControlButton* button) {
  if (!button)
    return;
  // A copy: reordering a label changes the list of children.
  const std::vector<engine::Node*> children = button->getChildren();
  for (engine::Node* child : children) {
    auto* label = dynamic_cast<engine::Label*>(child);
    if (!label)
      continue;
    label->enableOutline(kOutlineColour, kOutlineWidth);
    if (label->getLocalZOrder() < 0)
      label->setLocalZOrder(kLabelFrontZOrder);
  }
}
