/*
 * Builds a wingman from its configuration and runs its picture's movements. `create` makes the
 * base by class name, lets `init` read the rows and build the picture, then wraps the result once
 * per usable decorator row. After that, `playAnimation` and `onMovementEvent` share
 * `playbackNeeds_`: the first raises it when a movement is accepted, the second lowers it when
 * that movement ends. `loadTex` can run ahead of all this to start reading the armatures, but
 * `init` does not depend on it.
 */
#include "GameUI/Sprite/Wingman/WingmanBase.h"

#include <sstream>

#include "Dao/DictionaryDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanUseDecoratorInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GameService.h"
#include "Util/UtilMath.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteFrameCache.h"

IMPLEMENT_CLASS(WingmanBase)

namespace {

const char* const kEquippedKey = "Equipment_Wingman_ID";

// The equipped wingman's decorator, made by its row's class name and wrapped around `current`;
// null (logged) when the class or its parameter row is missing.
WingmanDecorator* makeDecorator(const WingmanUseDecoratorInfo& row, WingmanBase* current) {
  auto* decorator =
      ClassFactory::getInstance()->getClassByName<WingmanDecorator>(row.getDecoratorName());
  if (!decorator || !decorator->setWingman(current, row.getDecoratorId())) {
    LOG_WARNING("%s Info Read Error!", row.getDecoratorName().c_str());
    return nullptr;
  }
  return decorator;
}

// The armature file of a wingman row, read now unless it is loaded; false when it does not load.
bool loadArmatureFile(const WingmanInfo* info) {
  const std::string path = WingmanBase::getArmatureFilePath(info);
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  return armatures->isFileLoaded(path) || armatures->addArmatureFileInfo(path);
}

// A figure on a screen is a picture, not a battle actor: nothing reaches it by handle, and a
// screen that shows it after a battle must not count as that battle's actor still living.
void endLivesOfFigure(WingmanBase& outermost) {
  for (WingmanBase* link = &outermost; link;) {
    // Ending a life does not free the object, so the link can still be asked for what it wraps.
    link->endLife();
    const auto* decorator = dynamic_cast<const WingmanDecorator*>(link);
    link = decorator ? decorator->getInner() : nullptr;
  }
}

}  // namespace

WingmanBase::WingmanBase() = default;

WingmanBase::~WingmanBase() = default;

engine::RefPtr<WingmanBase> WingmanBase::create(int wingmanId, int level, UserRole* role) {
  engine::RefPtr<WingmanBase> current =
      ClassFactory::getInstance()->getClassByName<WingmanBase>(CLAZZ);
  if (!current) {
    LOG_WARNING("wingman Info Read Error!");
    return nullptr;
  }
  if (!current->init(wingmanId, level, role))
    return nullptr;
  // The chain holds the base, so its rows stay while the chain grows.
  WingmanBase* base = current.get();
  for (ModelBase* record : base->getDecoratorRows()) {
    const auto* row = static_cast<const WingmanUseDecoratorInfo*>(record);
    if (row->getDecoratorName().empty())
      continue;
    // A row that fails leaves `current` as it was, so the next one wraps the last good object:
    // rows A, bad, C give C around A around the base.
    if (WingmanDecorator* decorator = makeDecorator(*row, current.get()))
      current = decorator;
  }
  // Done after the chain is complete, because each decorator is an actor with a life of its own.
  if (!role)
    endLivesOfFigure(*current);
  return current;
}

void WingmanBase::loadTex() {
  const int equipped = DictionaryDao::getInstance()->findIntValue(kEquippedKey);
  // 0 means no wingman is equipped, and then the common armature is not loaded either.
  if (equipped == 0)
    return;
  WingmanDao* wingmen = WingmanDao::getInstance();
  for (const int id : {equipped, kCommonWingmanId}) {
    const std::string path = getArmatureFilePath(wingmen->findWingmanData(id));
    // A skipped wingman queues no read, so the progress callback hears nothing of it.
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) {
      LOG_NOTE("battle loading: wingman %d has no armature file", id);
      continue;
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(
        path, GameService::getInstance()->loadProgressCallback());
  }
}

std::string WingmanBase::getArmatureFilePath(const WingmanInfo* info) {
  // A row without a resource name gives "" too, which `loadTex` takes as having no file.
  if (!info || info->getResourceName().empty())
    return std::string();
  return kFolder + info->getResourceName() + ".ExportJson";
}

// The order matters: the sheets and the picture are read from `wingmanInfo_`, so the row must be
// stored first, and the first idle needs the finished picture. On failure the object is left
// partly set up and `create` drops it.
bool WingmanBase::init(int wingmanId, int level, UserRole* role) {
  setDtype(1);
  userRole_ = role;
  level_ = level;
  WingmanInfo* info = WingmanDao::getInstance()->findWingmanData(wingmanId);
  // A row with another id than the one asked for is refused like a missing one.
  if (!info || info->getId() != wingmanId) {
    LOG_WARNING("wingman %d has no configuration row", wingmanId);
    return false;
  }
  wingmanInfo_ = info;
  readRows(wingmanId);
  loadPublicSheets();
  if (!makePicture())
    return false;
  playAnimation(isOnScreen() ? kSimpleWait : kBattleWait);
  return true;
}

// The order of the rows decides the nesting of the decorators in `create`, so a change to this
// query can change which behaviour is outermost.
void WingmanBase::readRows(int wingmanId) {
  decoratorRows_ = DataBaseService::getInstance()->findByPropetries(
      WingmanUseDecoratorInfo::CLAZZ, "SELECT * FROM WingmanUseDecoratorInfo WHERE wingmanId = ?",
      {SqlValue(static_cast<std::int64_t>(wingmanId))}, true);
}

void WingmanBase::loadPublicSheets() const {
  std::istringstream names(wingmanInfo_->getPublicResource());
  std::string name;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // The field is a list separated by semicolons; "a;;b" yields an empty name in the middle, which
  // is skipped.
  while (std::getline(names, name, ';')) {
    const std::string stem = kFolder + name;
    if (name.empty() || !files->isFileExist(stem + ".plist"))
      continue;
    // A sheet that does not load is logged and the set-up goes on; a missing armature, by
    // contrast, makes `init` fail.
    if (!frames->addSpriteFramesWithFile(stem + ".plist", stem + ".png"))
      LOG_WARNING("wingman sheet %s does not load", stem.c_str());
  }
}

bool WingmanBase::makePicture() {
  // In battle the loading read the file; one the loading has not reached yet is read now.
  if (!loadArmatureFile(wingmanInfo_.get())) {
    LOG_WARNING("wingman %d: its armature does not load", wingmanInfo_->getId());
    return false;
  }
  engine::Armature* main = engine::Armature::create(wingmanInfo_->getResourceName());
  if (!main)
    return false;
  setMain(main);
  main->getAnimation()->setSpeedScale(kAnimationSpeed);
  if (isOnScreen())
    main->setScale(kScreenScale);
  setContentSize(main->getContentSize());
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // `getBoundingBox` subtracts the anchor only when it is not ignored. With it, a picture of 100
  // by 80 at (300, 200) has its box from (250, 160), centred on the position.
  ignoreAnchorPointForPosition(false);
  main->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(main);
  main->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
        onMovementEvent(type, movement);
      });
  main->getAnimation()->setFrameEventCallFunc(
      [this](engine::Bone* bone, const std::string& event, int, int) {
        // Looked up at each event, so a decorator can change the handler without hooking the
        // picture again, and an empty one is harmless after `destroy`.
        if (frameHandler_)
          frameHandler_(bone, event);
      });
  return true;
}

void WingmanBase::onMovementEvent(engine::MovementEventType type, const std::string& movement) {
  // A start must not reach the reset below, or an action would lose its priority as soon as it
  // began.
  if (type == engine::MovementEventType::START)
    return;
  playbackNeeds_ = kIdlePriority;
  engine::ArmatureAnimation* animation = getMain()->getAnimation();
  if (!isOnScreen()) {
    // Played on the animation directly, so the priority stays 0 and any later request can replace
    // it. A picture with a single movement is left as it is.
    if (animation->getMovementCount() > 1)
      animation->playWithIndex(1);
    return;
  }
  if (movement == kScreenIdle) {
    // The roll runs from 0 to 99, so 0 to 29 are 30 cases in 100; on a higher roll nothing new is
    // started here.
    if (UtilMath::getRandNumber(100, 0) <= kIdleVariationRoll)
      animation->play(kScreenIdleVariation);
  } else if (movement == kScreenIdleVariation) {
    animation->play(kScreenIdle);
  }
}

void WingmanBase::destroy() {
  frameHandler_ = nullptr;
}

int WingmanBase::getAtt(AttackNature::WeaponType /*type*/) {
  return 0;
}

// The picture is a child node and is not reached by pausing its parent, so it is paused by hand;
// there may be none before `init`.
void WingmanBase::pause() {
  OwnerSpriteBase::pause();
  if (engine::Armature* main = getMain())
    main->pause();
}

void WingmanBase::resume() {
  OwnerSpriteBase::resume();
  if (engine::Armature* main = getMain())
    main->resume();
}

// An action (2, 1) passes over an idle because 1 is at least 0, and raises the running priority to
// 2. Until it ends, an idle asking with 0 and a second action asking with 1 are both refused.
bool WingmanBase::playAnimation(const std::string& name, int priority, int request) {
  if (name.empty() || request < playbackNeeds_)
    return false;
  playbackNeeds_ = priority;
  engine::Armature* main = getMain();
  if (!main)
    return true;
  engine::ArmatureAnimation* animation = main->getAnimation();
  // Repeated requests for a running movement, as from a walking step, do not restart it; a
  // completed one is played again.
  if (animation->getCurrentMovementID() != name || animation->isComplete())
    animation->play(name);
  return true;
}

void WingmanBase::playAnimation(int kind) {
  // Without a configuration row there are no names to look up. A row whose name is empty ends in a
  // refusal by the other overload.
  if (!wingmanInfo_)
    return;
  std::string name;
  switch (kind) {
    case kComplexWait:
      name = wingmanInfo_->getComplexWaitAnimation();
      break;
    case kSimpleWait:
      name = wingmanInfo_->getSimpleWaitAnimation();
      break;
    case kBattleWait:
      name = wingmanInfo_->getBattleWaitAnimation();
      break;
    default:
      return;
  }
  // An idle at the lowest priority is refused while an action plays; it comes back after it.
  (void)playAnimation(name, kIdlePriority, kIdlePriority);
}
