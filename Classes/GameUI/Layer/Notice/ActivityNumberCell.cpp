/*
 * Writes one label whose meaning hangs on `goodsId_`: zero stands for the fixed renewal time,
 * another id for a count read from `GoodsDao` at each write. `setItemId` writes at once; the
 * observer, present only between `onEnter` and `onExit`, rewrites later.
 */
#include "GameUI/Layer/Notice/ActivityNumberCell.h"

#include <string>

#include "Dao/GoodsDao.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kCheckTips = "check_tips";

int ownedCount(int goodsId) {
  return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId);
}

}  // namespace

const ActivityNumberCell::Members& ActivityNumberCell::members() {
  static const Members table = {{"numLabel", &ActivityNumberCell::numLabel_}};
  return table;
}

void ActivityNumberCell::setItemId(int goodsId) {
  goodsId_ = goodsId;
  if (!numLabel_)
    return;
  numLabel_->setString(goodsId == 0 ? kRenewalTime : "x" + std::to_string(ownedCount(goodsId)));
}

void ActivityNumberCell::playTimeLine(int n) {
  const std::string name = "TL" + std::to_string(n);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(name.c_str());
}

void ActivityNumberCell::checkTips() {
  // With 12 owned, `setItemId` writes "x12" and this writes "12". Id 0 is skipped, so a
  // notification does not replace the renewal time with a number.
  if (goodsId_ != 0 && numLabel_)
    numLabel_->setString(std::to_string(ownedCount(goodsId_)));
}

void ActivityNumberCell::onEnter() {
  CCBLayer::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { checkTips(); }, kCheckTips, nullptr);
}

void ActivityNumberCell::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kCheckTips);
  CCBLayer::onExit();
}
