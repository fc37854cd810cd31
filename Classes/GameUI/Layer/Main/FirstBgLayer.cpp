#include "GameUI/Layer/Main/FirstBgLayer.h"

#include "GameUI/Layer/CCBLayerLoader.h"
#include "Service/Game/SoundService.h"
#include "Util/SceneFactory.h"
#include "engine/base/Log.h"

FirstBgLayer* FirstBgLayer::createInstance() {
  CCBLayer* layer =
      SceneFactory::getLayer(kFileName, kClassName, CCBLayerLoader<FirstBgLayer>::loader());
  auto* start = dynamic_cast<FirstBgLayer*>(layer);
  if (!start)
    LOG_NOTE("the start screen could not be read from %s", kFileName);
  return start;
}

bool FirstBgLayer::init() {
  if (!CCBLayer::init())
    return false;
  setName(kName);
  setClickGuarded(true);
  SoundService::getInstance()->playBackgroundMusic(kTitleTrack, true);
  return true;
}

void FirstBgLayer::onEnter() {
  CCBLayer::onEnter();
  engine::log("start: the start screen is shown");
}

bool FirstBgLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                             engine::Node* node) {
  return bindMember(target, memberVariableName, node, "upNode", upNode_) ||
         bindMember(target, memberVariableName, node, "middleNode", middleNode_) ||
         bindMember(target, memberVariableName, node, "armatureNode", armatureNode_) ||
         bindMember(target, memberVariableName, node, "spriteNode", spriteNode_) ||
         bindMember(target, memberVariableName, node, "codeNode", codeNode_);
}
