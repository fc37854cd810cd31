// The boss bar of the battle screen: its frame at the top right with the bar inside (see
// GameLayer.h and EnemyHpBar.h).
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "engine/base/Log.h"

namespace {

// The margins are measured from the screen's right and top edges, so the frame's vertical middle
// lands at 480 - 90 = 390.
constexpr float kFrameRightMargin = 15.0f;
constexpr float kFrameBelowTop = 90.0f;
constexpr float kScreenHeight = 480.0f;

}  // namespace

// An existing frame ends the call at once, which lets addBossHp call this on each change of
// health.
void GameLayer::createBossHpBar() {
  if (bossFrame_)
    return;
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  const std::string framePicture = dictionary->findInfoPathValue("GAMEMAIN_GAMEMAIN33");
  const std::string barPicture = dictionary->findInfoPathValue("GAMEMAIN_GAMEMAIN34b");
  engine::Sprite* frame = engine::Sprite::create(framePicture);
  EnemyHpBar* bar = EnemyHpBar::create(engine::Sprite::create(barPicture),
                                       engine::Sprite::create(barPicture), engine::Vec2(0, 0));
  // Both parts are checked before anything is attached or stored, so a failure leaves the fields
  // unset and the next addBossHp tries again.
  if (!frame || !bar) {
    LOG_WARNING("the boss bar could not be made of %s and %s", framePicture.c_str(),
                barPicture.c_str());
    return;
  }
  frame->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
  frame->setPosition(kScreenWidth - kFrameRightMargin, kScreenHeight - kFrameBelowTop);
  addChild(frame);
  // The bar is a child of the frame, so half the frame's own size centres it there.
  const engine::Size& size = frame->getContentSize();
  bar->setPosition(size.width / 2, size.height / 2);
  frame->addChild(bar);
  bossFrame_ = frame;
  bossBar_ = bar;
}

// The bar leaves the screen with its parent frame; clearing both references lets createBossHpBar
// build a new pair.
void GameLayer::removeBossHpBar() {
  if (bossFrame_)
    bossFrame_->removeFromParentAndCleanup(true);
  bossFrame_.reset();
  bossBar_.reset();
}

void GameLayer::addBossHp(float maxHp, float hp, float change) {
  createBossHpBar();
  if (bossBar_)
    bossBar_->addHp(static_cast<int>(maxHp), static_cast<int>(hp), static_cast<int>(change),
                    kBossLayers);
}
