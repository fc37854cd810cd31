// The battle screen's buttons, bound by the selectors of its file (see GameLayer.h).
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Battle/CDLayer.h"
#include "GameUI/Layer/Battle/GameButton.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "Model/Config/CrossInfo.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/GameService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"

namespace {

using EventType = engine::Control::EventType;

// The analytics event of a big skill started from its button.
constexpr int kBigSkillEvent = 999998;
// A weapon-button target that switches nothing: no gun, or the knife's slot.
constexpr int kNoWeaponTarget = 0;
constexpr int kNoGunTarget = 1;
// The fire button: its pull radius, and its place under the bullet counters of `shootNode`.
constexpr float kFireRadius = 50.0f;
constexpr int kFireButtonZOrder = -1;
// The item buttons' cool-down covers: the picture, the lengths and the count-down's size.
const char* const kCoverPicture = "ui/zhandou/zhandou_anniu_1.png";
constexpr int kBloodCoolDownMillis = 3000;
constexpr int kPvpGrenadeCoolDownMillis = 10000;
constexpr float kBloodCountDownSize = 25.0f;
constexpr float kGrenadeCountDownSize = 28.0f;

// A cool-down cover centred over the button, in the button's parent; null (logged by the
// cover) when it cannot be made.
engine::RefPtr<engine::Node> coverOver(engine::Node* button, int millis, float fontSize) {
  if (!button || !button->getParent())
    return nullptr;
  CDLayer* cover = CDLayer::create(kCoverPicture, millis, nullptr, false);
  if (!cover)
    return nullptr;
  cover->setPosition(button->getPosition());
  if (engine::Label* countDown = cover->getTimeLabel())
    countDown->setSystemFontSize(fontSize);
  button->getParent()->addChild(cover, button->getLocalZOrder() + 1);
  return engine::RefPtr<engine::Node>(cover);
}

void startCoolDown(engine::Node* cover) {
  if (auto* coolDown = dynamic_cast<CDLayer*>(cover))
    coolDown->useSkill();
}

}  // namespace

void GameLayer::addFireButton() {
  if (!has(shootNode_.get(), "shootNode"))
    return;
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  GameButton* button = GameButton::GameButtonWithCenter(
      engine::Vec2(0.0f, 0.0f), kFireRadius,
      engine::Sprite::create(dictionary->findInfoPathValue("ROCK_LEFE")),
      engine::Sprite::create(dictionary->findInfoPathValue("ROCK_LEFE_BG")), false,
      &GameService::userAtt);
  if (!button) {
    LOG_WARNING("the battle screen's fire button could not be made");
    return;
  }
  const engine::Size& size = shootNode_->getContentSize();
  button->setPosition(size.width / 2, size.height / 2);
  button->setTag(kFireButtonTag);
  shootNode_->addChild(button, kFireButtonZOrder);
  fireButton_ = button;
}

void GameLayer::useBloodSuccess() {
  startCoolDown(bloodCDLayer_.get());
}

void GameLayer::useGrenadeSuccess() {
  startCoolDown(landmineCDLayer_.get());
}

void GameLayer::onPause(engine::Ref* /*sender*/, EventType /*event*/) {
  GameService::getInstance()->pauseGame();
}

void GameLayer::onFist(engine::Ref* sender, EventType event) {
  GameService* game = GameService::getInstance();
  if (event == EventType::TOUCH_DOWN && game->getGameing())
    game->userMelee(sender);
}

void GameLayer::onJump(engine::Ref* sender, EventType event) {
  GameService* game = GameService::getInstance();
  if (event == EventType::TOUCH_DOWN && game->getGameing())
    game->userJump(sender);
}

void GameLayer::onBomb(engine::Ref* sender, EventType /*event*/) {
  GameService* game = GameService::getInstance();
  if (!game->getGameing() || storedSkills_ < 1)
    return;
  game->showBigSkill(sender);
  JniService::onEventOneByOne(kBigSkillEvent, "use_skill", "0", "", "");
}

void GameLayer::onBlood(engine::Ref* sender, EventType /*event*/) {
  if (!bloodCDLayer_)
    bloodCDLayer_ = coverOver(healingControl_.get(), kBloodCoolDownMillis, kBloodCountDownSize);
  // A bag used starts the button's cool-down (the controller reports it to the screen).
  static_cast<void>(GameService::getInstance()->addHp(sender));
}

void GameLayer::onLandmine(engine::Ref* sender, EventType event) {
  GameService* game = GameService::getInstance();
  if (event == EventType::TOUCH_DOWN) {
    if (!landmineCDLayer_) {
      const CrossInfo* cross = game->getCrossInfo();
      const bool pvp = cross && cross->getCrossType() == CROSS_TYPE_PVP;
      landmineCDLayer_ = coverOver(grenadeControl_.get(), pvp ? kPvpGrenadeCoolDownMillis : 0,
                                   kGrenadeCountDownSize);
    }
    game->throwGrenade(sender);
  } else if (event == EventType::TOUCH_UP_INSIDE || event == EventType::TOUCH_UP_OUTSIDE)
    game->throwGrenadeOut();
}

void GameLayer::onWeapon(engine::Ref* /*sender*/, EventType /*event*/) {
  GameService* game = GameService::getInstance();
  BattleRole* role = game->getUserRole();
  if (!game->getGameing() || !role || !role->changeGunCheck())
    return;
  const int target = role->weaponButtonTarget();
  if (target == kNoWeaponTarget || target == kNoGunTarget)
    return;
  // The button shows the gun being put away: the one the next switch takes up again.
  if (!role->getJumping() && !role->getSkilling() && game->getTryGunId() == 0) {
    switchGunId_ = PlayerService::getInstance()->getCurrnetWeapon();
    showGunOnButton(switchGunId_);
  }
  // The controller's weapon-button switch: its sound and the role's change to the target.
  game->changeGun(nullptr, 0);
}
