/*
 * Builds engine actions and runs them on the caller's node, keeping no state of its own; a null
 * node is ignored.
 */
#include "GameUI/Sprite/Effect/NodeEffects.h"

#include <string>

#include "Dao/DictionaryDao.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

namespace effect {

namespace {

constexpr const char* kUpgradeFramesKey = "UPGRADEEFFECT";

}  // namespace

void showUpgradeEffect(engine::Node* node) {
  if (!node)
    return;
  engine::Animate::Frames frames;
  for (int frame = 1; frame <= kUpgradeFrames; ++frame) {
    const std::string path =
        DictionaryDao::getInstance()->findInfoPathValue(kUpgradeFramesKey, frame);
    frames.emplace_back(engine::SpriteFrame::createWithTexture(
        engine::TextureCache::getInstance()->addImage(path)));
  }
  // Starts on picture 1, which gives the sprite the size that its placement below needs.
  engine::Sprite* burst =
      engine::Sprite::create(DictionaryDao::getInstance()->findInfoPathValue(kUpgradeFramesKey, 1));
  if (!burst)
    return;
  // With a centred anchor the bottom edge lies 70 below the node's origin at any height: a picture
  // 200 high is centred at 100 - 70 = 30.
  burst->setPosition(engine::Vec2(0, burst->getContentSize().height / 2 - kUpgradeDrop));
  node->addChild(burst);
  // The callback's bare pointer holds because the action runs on the burst itself.
  burst->runAction(
      engine::Sequence::create(engine::Animate::create(frames, kUpgradeFrameSeconds, false),
                               engine::CallFunc::create([burst] { burst->removeFromParent(); })));
}

void runBlinkAction(engine::Node* node) {
  if (!node)
    return;
  // Never finishes by itself, so the caller has to stop the node's action to end the blinking.
  node->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeIn::create(kBlinkSeconds), engine::FadeOut::create(kBlinkSeconds))));
}

void showAddHurtTips(engine::Node* /*node*/, int /*value*/, int /*number*/) {}

}  // namespace effect
