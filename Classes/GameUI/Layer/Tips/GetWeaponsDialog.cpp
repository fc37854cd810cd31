/*
 * Places a weapon or wingman on "gunNode", then lets the opening timeline decide when to leave.
 * `onEnter` registers the reveal with the animation manager, which reports the end to
 * `completedAnimationSequenceNamed`; that opens the queued goods and removes the reveal. Goods
 * must therefore be queued before the timeline ends.
 */
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"

#include <cstring>

#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Tips/CatalogueGoods.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Sprite/Wingman/WingmanFigure.h"
#include "Model/Config/GoodsInfo.h"
#include "Model/Config/WingmanInfo.h"
#include "Service/Game/UiService.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr int kKnifeType = 3;

}  // namespace

const GetWeaponsDialog::Members& GetWeaponsDialog::members() {
  static const Members table = {{"particle", &GetWeaponsDialog::particle_},
                                {"gunNode", &GetWeaponsDialog::gunNode_}};
  return table;
}

void GetWeaponsDialog::showWeapon(int weaponId, int weaponType) {
  UiService::getInstance()->showWeaponAnimation(gunNode_.get(), weaponId, 0,
                                                weaponType != kKnifeType);
}

void GetWeaponsDialog::showWingman(int wingmanId) {
  WingmanInfo* info = WingmanDao::getInstance()->findWingmanData(wingmanId);
  // The row's own id is compared as well, so a row answered for a different id counts as none.
  if (!gunNode_ || !info || info->getId() != wingmanId) {
    LOG_NOTE("the reveal has no wingman %d to show", wingmanId);
    return;
  }
  wingman_ = wingman_figure::make(wingmanId, wingman_figure::kPrizeIdle, "the reveal");
  engine::Node* display =
      wingman_ ? static_cast<engine::Node*>(wingman_->getWingman()) : goodsPictureOf(wingmanId);
  if (!display)
    return;
  // The scale is a percentage: 80 gives 0.8 x 2.5 = 2.0. Without the cast to float, an integer 80
  // / 100 would be 0.
  display->setScale(static_cast<float>(info->getScale()) / 100.0f * kWingmanDisplayFactor);
  gunNode_->addChild(display);
}

engine::Node* GetWeaponsDialog::goodsPictureOf(int goodsId) {
  const GoodsInfo* goods = CatalogueGoods::find(goodsId, "the reveal");
  engine::Sprite* picture = goods ? engine::Sprite::create() : nullptr;
  if (picture)
    picture->setTexture(goods->getGoodPath());
  return picture;
}

void GetWeaponsDialog::completedAnimationSequenceNamed(const char* name) {
  // The ends of other timelines must not close the reveal.
  if (std::strcmp(name, kIntoTimeline) != 0)
    return;
  if (!afterShowItems_.empty()) {
    // This runs before `removeSelf` because the queue is a member of the reveal. The callback
    // captures nothing, so it can still run once the reveal is gone.
    if (GetDialog* goods = GetDialog::showGetDialog(afterShowItems_))
      goods->setCloseCallback([] { UiService::getInstance()->showAfterLayer(); });
  }
  removeSelf();
}

void GetWeaponsDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  resetParticles(particle_.get());
}

void GetWeaponsDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void GetWeaponsDialog::onExit() {
  DialogLayer::onExit();
  wingman_.reset();
  // Cleared on leaving, so that no timeline end is reported to a reveal outside the scene.
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}
