// What a character shows of its state: the health bar, the hit spark, the floating numbers and
// the speed effect.
#include <algorithm>

#include "GameUI/Sprite/ActorDisplay.h"
#include "GameUI/Sprite/Effect/GoneDigitalSprite.h"
#include "GameUI/Sprite/Role/RoleBaseSprite.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameService.h"
#include "Util/UtilMath.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kHpBarBack = "ui/zhandou/gamemain37b.png";
constexpr const char* kHpBarFill = "ui/zhandou/gamemain37.png";
constexpr const char* kLightEffectFolder = "lighteffects";
const engine::Color3B kHealthy(0, 133, 16);
const engine::Color3B kHurt(133, 0, 0);
// Below kLowHealth the bar blinks; up to kHalfHealth it is kHurt.
constexpr float kLowHealth = 0.2f;
constexpr float kHalfHealth = 0.5f;
constexpr float kBarRunSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.05f;
constexpr float kSparkSpeedScale = 0.5f;
// The spark plays one of its first kSparkPlays movements.
constexpr int kSparkPlays = 3;
constexpr int kSparkZOrder = 1;
constexpr int kDigitZOrder = 1000;
// A floating number taller than this share of the view stands at half the character's height.
constexpr float kTallDigitView = 240.0f;

// The floating kinds that stack on the battle layer's counters.
[[nodiscard]] bool stacksOnTop(GoneType type) {
  return type == GONE_HIT || type == GONE_HEADSHOT || type == GONE_EXECUTE;
}

// One cycle takes 0.1 s, and it has no end of its own: whoever runs it has to stop it.
[[nodiscard]] engine::Action* blinkForever() {
  return engine::RepeatForever::create(
      engine::Sequence::create(engine::TintTo::create(kBlinkSeconds, kHurt.r, kHurt.g, kHurt.b),
                               engine::TintTo::create(kBlinkSeconds, 255, 255, 255)));
}

}  // namespace

void RoleBaseSprite::makeHpBar() {
  hpBarBack_ = engine::Sprite::create(kHpBarBack);
  hpBar_ = engine::ProgressTimer::create(engine::Sprite::create(kHpBarFill));
  hpBar_->setType(engine::ProgressTimer::Type::BAR);
  // Midpoint x 0 pins the fill to its left end and the change rate (1, 0) lets the width alone
  // follow the percentage, so lost health empties the bar from the right.
  hpBar_->setMidpoint(engine::Vec2(0.0f, 0.0f));
  hpBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
  hpBar_->setPercentage(100.0f);
  hpBar_->setColor(kHealthy);
  const engine::Size back = hpBarBack_->getContentSize();
  hpBar_->setPosition(back.width / 2.0f, back.height / 2.0f);
  hpBarBack_->addChild(hpBar_.get());
  hpBarBack_->setPosition(getContentSize().width / 2.0f, getContentSize().height);
  hpBarBack_->setVisible(false);
  addChild(hpBarBack_.get(), kHpBarZOrder);
}

// The bar is made on the first call. Nothing here hides it again, so once shown it stays through a
// full heal.
void RoleBaseSprite::showHpBg() {
  if (!hpBarBack_)
    makeHpBar();
  if (hp_ < maxHp_)
    hpBarBack_->setVisible(true);
  // Without any maximum health the bar stands empty.
  const float ratio = maxHp_ > 0 ? static_cast<float>(hp_) / maxHp_ : 0.0f;
  // Ends the earlier run and blink before the same action objects are run again; without it a
  // healed character would keep blinking.
  hpBar_->stopAllActions();
  if (!hpBarRun_)
    hpBarRun_ = engine::ProgressTo::create(kBarRunSeconds, 0.0f);
  hpBarRun_->setPercentage(ratio * 100.0f);
  hpBar_->runAction(hpBarRun_.get());
  // With 100 maximum health, 15 gives 0.15 and blinks, 20 and 50 are a steady kHurt and 51 is
  // kHealthy. The steady branch sets the colour every time because a stopped blink can leave the
  // fill at a tint on its way to white.
  if (ratio < kLowHealth) {
    if (!hpBarBlink_)
      hpBarBlink_ = blinkForever();
    hpBar_->runAction(hpBarBlink_.get());
  } else {
    hpBar_->setColor(ratio > kHalfHealth ? kHealthy : kHurt);
  }
}

// The effect is built at the first request and then kept; hiding it also pauses it, so it plays
// nothing while unseen.
void RoleBaseSprite::showSpeedEffect(bool shown) {
  if (!shown) {
    if (speedEffect_) {
      speedEffect_->setVisible(false);
      speedEffect_->pause();
    }
    return;
  }
  if (speedEffect_) {
    speedEffect_->setVisible(true);
    speedEffect_->resume();
    return;
  }
  // A package without the effect shows none; the speed is the same.
  speedEffect_ = ActorDisplay::createArmature(kLightEffectFolder, kSpeedEffectArmature, "");
  if (!speedEffect_)
    return;
  speedEffect_->setPositionX(getBoundingBox().size.width / 2.0f);
  speedEffect_->getAnimation()->playWithIndex(0);
  addChild(speedEffect_.get(), kSpeedEffectZOrder);
}

void RoleBaseSprite::showSpark(const engine::Vec2& point, float angle) {
  if (!spark_) {
    // A package without the spark shows none.
    if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(kSparkArmature))
      return;
    spark_ = engine::Armature::create(kSparkArmature);
    spark_->getAnimation()->setSpeedScale(kSparkSpeedScale);
    spark_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    addChild(spark_.get());
  }
  spark_->setLocalZOrder(kSparkZOrder);
  // The spark is a child, so the map point becomes an offset from the character, counted from the
  // other side while it is mirrored. With x 100, a box 80 wide and a point at 130 it stands at 30
  // facing right and at 80 - 130 + 100 = 50 facing left; an angle of 30 turns it to 330 or to
  // -150.
  if (getScaleX() > 0) {
    spark_->setRotation(360.0f - angle);
    spark_->setPosition(point.x - getX(), point.y - getY());
  } else {
    spark_->setRotation(angle - 180.0f);
    spark_->setPosition(getBoundingBox().size.width - point.x + getX(), point.y - getY());
  }
  // An armature with fewer movements than kSparkPlays narrows the choice, and one with none is not
  // asked to play.
  const int plays = std::min(kSparkPlays, spark_->getAnimation()->getMovementCount());
  if (plays > 0)
    spark_->getAnimation()->playWithIndex(UtilMath::getRandNumber(plays, 0));
}

void RoleBaseSprite::goneDigital(int value, GoneType type) {
  if (GoneDigitalSprite::addDigitalCount(type))
    return;
  GameService* battle = GameService::getInstance();
  const engine::Size size = getContentSize();
  float viewRatio = 1.0f;
  if (const engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
    viewRatio = view->getScaleX() / view->getScaleY();
  // The limit is in map units, so it grows as the map shrinks: at map scale 0.8 and a view ratio
  // of 1 it is 300. A character 320 tall then gets its number 160 above its y, one 280 tall gets
  // it at 280.
  const float tall = kTallDigitView / (battle->getMapScale() * viewRatio);
  const float x = getX() + size.width / 2.0f;
  const float y = getY() + (size.height > tall ? size.height / 2.0f : size.height);
  GoneDigitalSprite* digit = GoneDigitalSprite::create(value, type, x, y);
  if (!digit)
    return;
  const int zOrder = value == 0 ? kDigitZOrder + 1 : kDigitZOrder;
  // Kinds that do not stack are added to the battle's map; the stacking ones go to the scene, and
  // are left out while the property is 1.
  if (!stacksOnTop(type)) {
    digit->setLocalZOrder(zOrder);
    battle->addChildTobg(digit);
  } else if (PropertiesService::getInstance()->getIntDataForKey("banhao") != 1) {
    battle->addChildToScene(digit, zOrder);
  }
}
