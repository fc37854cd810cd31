// What an enemy's kill drops. On a poison stage every 10th walking enemy, and on any stage an
// enemy placed with `addHpProp`, drops the health prop; on a gust stage of the story (id up to
// kLastStoryStageId) every 15th walking enemy takes time and targets off the stage instead of
// dropping; any other kill rolls its row's drop table with its drop chance.
#include "GameUI/Sprite/Element/DropElementSprite.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/EnemyMapInfo.h"
#include "Model/Data/DropElementVO.h"
#include "Service/Game/GameService.h"
#include "Util/UtilMath.h"

namespace {

// A kill's props drop this far above the enemy's feet.
constexpr float kDropAboveFeet = 30.0f;
// The enemy kind whose props drop near its left edge rather than its middle.
constexpr int kLeftDroppingKind = 1040;
constexpr float kLeftDropInset = 30.0f;
// The health prop's drop row, and how often a poison stage's walking enemies drop it.
constexpr int kHealthPropRow = 4001;
constexpr int kHealthPropEvery = 10;
// On a gust stage of the story, every this many walking enemies take the time and targets off.
constexpr int kLastStoryStageId = 999;
constexpr int kTimeTakerEvery = 15;
constexpr int kSecondsTaken = 10;
constexpr int kTargetsTaken = 10;
constexpr int kPercent = 100;

bool dropsHealthProp(int crossType, bool walks, int index, const EnemyMapInfo* placement) {
  return (crossType == CROSS_TYPE_POISON && walks && index % kHealthPropEvery == 0) ||
         (placement && placement->getAddHpProp());
}

bool takesTimeOff(const CrossInfo* stage, bool walks, int index) {
  return stage && stage->getCrossType() == CROSS_TYPE_GUST && stage->getId() <= kLastStoryStageId &&
         walks && index % kTimeTakerEvery == 0;
}

void dropHealthProp(float x, float y) {
  const DropElementVO health(Prop::getClassNameById(kHealthPropRow), x, y, 0, 0, 0, 0, 0, 0.0f, "");
  (void)DropElementSprite::getDropForPool(health);  // it joins the battle itself; a miss is logged
}

void takeTimeOff(GameService& battle) {
  battle.setCrossTime(battle.getCrossTime() - kSecondsTaken);
  battle.setTargetNowSize(battle.getTargetNowSize() - kTargetsTaken);
}

}  // namespace

void Enemy::dropProps() const {
  GameService* battle = GameService::getInstance();
  const CrossInfo* stage = battle->getCrossInfo();
  const bool walks = enemyInfo_->getisFly() == 0;
  const engine::Rect box = getBoundingBox();
  const float y = getY() + kDropAboveFeet;
  if (dropsHealthProp(stage ? stage->getCrossType() : 0, walks, getIndex(), mapInfo_.get())) {
    dropHealthProp(box.getMidX(), y);
  } else if (takesTimeOff(stage, walks, getIndex())) {
    takeTimeOff(*battle);
  } else if (UtilMath::getRandNumber(kPercent, 0) < enemyInfo_->getDropChance()) {
    const int count =
        UtilMath::getRandNumber(enemyInfo_->getDropCountMax() + 1, enemyInfo_->getDropCountMin());
    const float x = enemyId_ == kLeftDroppingKind ? box.getMinX() + kLeftDropInset : box.getMidX();
    Prop::dropProps(enemyInfo_->getDropConfigType(), count, x, y);
  }
}
