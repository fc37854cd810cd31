/*
 * Shows a timed warning armature level with the event's target. exec and both loadTex forms go
 * through the same preload, so the armature file is read in advance when it can be and otherwise
 * at the moment of the warning. The armature takes itself off the screen through the action
 * sequence it is given, so nothing here keeps track of it.
 */
#include "Action/AddWarning.h"

#include "GameUI/Sprite/SpriteBase.h"
#include "Model/Config/AddWarningInfo.h"
#include "Service/Game/GameService.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

void AddWarning::exec(GameEvent* event) {
  auto* target = getEventTarget<SpriteBase>(event, CLAZZ);
  TriggerInfo* trigger = target ? getTriggerInfo(event) : nullptr;
  auto* row = trigger ? static_cast<AddWarningInfo*>(
                            getParameterRow(AddWarningInfo::CLAZZ, trigger->getActionId()))
                      : nullptr;
  if (!row || !preload(row))
    return;
  engine::Armature* warning = engine::Armature::create(row->getResName());
  if (!warning) {
    LOG_WARNING("AddWarning: no armature \"%s\"; no warning shown", row->getResName().c_str());
    return;
  }
  warning->getAnimation()->playWithIndex(0);
  // The row's x is normally negative to land on the screen: -100 gives 700. The height is worked
  // out once, so the warning does not follow a target that moves later.
  warning->setPosition(row->getX() + kScreenWidth, screenHeightOf(target->getBoundingBox()));
  // The callback receives the node it runs on, so it needs no captured pointer to the armature.
  warning->runAction(engine::Sequence::create(
      engine::DelayTime::create(row->getTime()),
      engine::CallFuncN::create([](engine::Node* shown) { shown->removeFromParent(); })));
  GameService::getInstance()->addChildToScene(warning, kZOrder);
}

void AddWarning::loadTex(int id) {
  static_cast<void>(preload(getStoredRow<AddWarningInfo>(id)));
}

void AddWarning::loadTex(int id, const engine::ValueMap& valueMap) {
  static_cast<void>(preload(getStoredRow<AddWarningInfo>(id, valueMap)));
}

std::string AddWarning::filePath(const std::string& resName) {
  return kFolder + resName + ".ExportJson";
}

bool AddWarning::preload(const AddWarningInfo* row) {
  if (!row)
    return false;
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  // Data already registered counts as success, so repeated warnings do not read the file again.
  if (armatures->hasArmatureData(row->getResName()))
    return true;
  // A file that cannot be read is logged by the reader.
  return armatures->addArmatureFileInfo(filePath(row->getResName()));
}

// With a box middle at 200, a map scale of 0.5, view scales of 1.2 and 1.0 and a map offset of 30,
// the result is 200 * 0.5 * 1.2 + 30 = 150.
float AddWarning::screenHeightOf(const engine::Rect& box) {
  GameService* game = GameService::getInstance();
  float aspect = 1.0f;
  const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  // Without a view, or with a vertical scale of 0 that would divide by zero, the ratio stays 1.
  if (view && view->getScaleY() != 0.0f)
    aspect = view->getScaleX() / view->getScaleY();
  return box.getMidY() * game->getMapScale() * aspect + game->getNowMapY();
}
