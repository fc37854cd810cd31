/*
 * Shows rising texts and recycles them through a cache keyed by the text itself. create either
 * revives an idle sprite or builds one, and both ways end in reset, which reads the battle's list
 * to find the starting height. The maker should therefore list the sprite after create, or the
 * text would line up under itself.
 */
#include "GameUI/Sprite/Effect/GainFontSprite.h"

#include <algorithm>
#include <map>

#include "Dao/DictionaryDao.h"
#include "Service/Game/GameService.h"
#include "engine/base/Vector.h"
#include "engine/ui/Label.h"

namespace {

using Cache = std::map<std::string, engine::Vector<GainFontSprite*>>;

Cache& idleSprites() {
  static auto* cache = new Cache();  // lives as long as the process
  return *cache;
}

}  // namespace

GainFontSprite* GainFontSprite::create(const std::string& text) {
  // The lookup adds an empty entry for a text not seen before; idleCount searches with find and
  // adds none.
  engine::Vector<GainFontSprite*>& idle = idleSprites()[text];
  if (!idle.empty()) {
    GainFontSprite* reused = idle.back();
    // The cache may hold the last reference, so the sprite is retained before popBack drops it.
    reused->retain();
    reused->autorelease();
    idle.popBack();
    reused->renewLife();
    reused->reset();
    return reused;
  }
  auto* sprite = new GainFontSprite();
  sprite->autorelease();
  return sprite->init(text) ? sprite : nullptr;
}

std::size_t GainFontSprite::idleCount(const std::string& text) {
  auto found = idleSprites().find(text);
  return found == idleSprites().end() ? 0 : found->second.size();
}

bool GainFontSprite::init(const std::string& text) {
  if (!SpriteBase::init())
    return false;
  text_ = text;
  label_ = engine::Label::createWithSystemFont(
      text, DictionaryDao::getInstance()->findInfoStringValue("FONTSNAME0"), 22);
  if (!label_)
    return false;
  label_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
  addChild(label_);
  setLocalZOrder(kZOrder);
  reset();
  return true;
}

void GainFontSprite::reset() {
  ActorNodeList& listed = GameService::getInstance()->getGainFonts();
  float y = kTopStart;
  if (!listed.empty()) {
    auto* last = dynamic_cast<SpriteBase*>(listed.back());
    const float lastY = last ? last->getY() : listed.back()->getPositionY();
    // With the last text at 360 the new one starts at 330; with the last at 395 the sum is 365 and
    // the cap gives 350.
    y = std::min(lastY - kLineStep, kTopStart);
  }
  const float x = kRightEdge - label_->getContentSize().width;
  setX(x);
  setY(y);
  setPosition(x, y);
}

void GainFontSprite::AI(float /*dt*/) {
  GameService* battle = GameService::getInstance();
  if (!battle->getGameing())
    return;
  if (getY() >= kLeaveHeight) {
    leave();
    return;
  }
  // With three texts listed each moves 1.9 points a frame.
  const float rise = 1.0f + 0.3f * static_cast<float>(battle->getGainFonts().size());
  setY(getY() + rise);
  setPosition(getX(), getY());
}

void GainFontSprite::leave() {
  endLife();
  // The cache takes its reference before the list and the parent drop theirs; otherwise the sprite
  // could be freed halfway through.
  idleSprites()[text_].pushBack(this);
  ActorNodeList& listed = GameService::getInstance()->getGainFonts();
  listed.eraseObject(this);
  removeFromParent();
}
