// The world map's tutorial hooks, run when its entry timeline "TL_1" ends: the hand on the
// panel button until chapter 3 is reached, the tutorials of the second stage's gun and of the
// first skin, and the click guard cleared 0.1 s later.
#include <string>

#include "Dao/PlayCrossDao.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Tips/EnhancementDialog.h"
#include "Model/Data/PlayerCross.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"

namespace {

constexpr int kGunGuide = 2;
constexpr int kSkinGuide = 4;
constexpr int kGuideGun = 110;

// Whether the stage has a row, and whether that row has stars.
enum class Stars { kNoRow, kNone, kSome };

Stars starsOf(int chapter, int stage) {
  const PlayerCross* row = PlayCrossDao::getInstance()->findByB_M_S(chapter, stage, 1);
  if (!row)
    return Stars::kNoRow;
  return row->getStarCount() > 0 ? Stars::kSome : Stars::kNone;
}

bool gunNotOwned(int id) {
  const PlayerWeapons* gun = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
  return gun && gun->getStatus() == 0;
}

}  // namespace

void MapLayer::completedAnimationSequenceNamed(const char* name) {
  if (!name || std::string(name) != "TL_1")
    return;
  if (!PlayCrossDao::getInstance()->findByB_M_S(3, 1, 1)) {
    if (battleControl_ && rightNode_) {
      // The hand is found again by its name where it is taken off; the answer may be dropped.
      static_cast<void>(GuideDialog::addGuideDialogToNode(
          battleControl_.get(), 1.0f / rightNode_->getScaleX(), 1.0f / rightNode_->getScaleY()));
    }
  } else {
    removeGuideHand();
  }
  checkGuide();
  UiService* ui = UiService::getInstance();
  if (ui->getEnhancement() && !GuideService::getInstance()->isGuiding(-1, -1)) {
    if (EnhancementDialog* hub = EnhancementDialog::createInstance())
      addChild(hub, EnhancementDialog::kZOrder);
    ui->setEnhancement(false);
  }
  ui->reorderTimerStart();
  setClickEnable(kClickDelay);
}

void MapLayer::checkGuide() {
  GuideService* guides = GuideService::getInstance();
  // Whether the tutorial starts is asked below (isGuiding), so the answers may be dropped.
  if (starsOf(1, 1) == Stars::kSome && starsOf(1, 2) == Stars::kNone && gunNotOwned(kGuideGun))
    static_cast<void>(guides->checkNeedGuide(this, kGunGuide, true));
  else if (starsOf(1, 5) == Stars::kSome && starsOf(2, 1) == Stars::kNone &&
           !UserSkinService::getInstance()->isOwnSomeSkin())
    static_cast<void>(guides->checkNeedGuide(this, kSkinGuide, true));
  else
    return;
  if (guides->isGuiding(-1, -1))
    removeGuideHand();
}

void MapLayer::removeGuideHand() {
  engine::Node* parent = battleControl_ ? battleControl_->getParent() : nullptr;
  if (engine::Node* hand = parent ? parent->getChildByName(GuideService::kHandName) : nullptr)
    hand->removeFromParent();
}
