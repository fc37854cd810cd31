/*
 * Plays the title and loads armatures and sprite frames in steps paced by a progress bar, then
 * lets a touch open the lobby. `onNodeLoaded` builds the bar and starts the cycle: `runAction`
 * moves the bar to a target, its callback `startLoad` calls `loadRes`, and that runs the step for
 * the current percentage and calls `runAction` with the next target. At the full percentage
 * `finishLoading` ends the cycle. The steps share `data_`, where one step leaves the list the next
 * one reads, so their order is fixed. The click guard is held from `init` until loading is done.
 */
#include "GameUI/Layer/Main/FirstBgLayer.h"

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "Dao/WeaponsDao.h"
#include "Dao/WingmanDao.h"
#include "Dao/WorldBossDao.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Model/Config/WingmanInfo.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Util/ConfigFormat.h"
#include "Util/SceneManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr int kPathLength = 256;
constexpr int kSkinArmatures = 4;
const char* const kTitleFile = "armature/shouye/shouye.ExportJson";
const char* const kLogoFile = "armature/logo/logo.ExportJson";

// A gun's reveal stage by its level: 1 up to level 2, 2 at levels 3 and 4, 3 from level 5.
[[nodiscard]] int gunStage(int level) {
  if (level <= 2)
    return 1;
  return level <= 4 ? 2 : 3;
}

// Lets loading survive an incomplete package: a missing file costs a warning and the caller skips
// it.
[[nodiscard]] bool isInPackage(const std::string& path) {
  if (engine::FileUtils::getInstance()->isFileExist(path))
    return true;
  LOG_WARNING("start: %s is missing; loading goes on", path.c_str());
  return false;
}

// Registers an armature file; a missing one is logged and skipped.
[[nodiscard]] bool registerArmature(const std::string& path) {
  return isInPackage(path) && engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
}

void preloadArmature(const std::string& path) {
  // A missing or broken file is logged; the step goes on without it.
  static_cast<void>(registerArmature(path));
}

void preloadFrames(const std::string& plist) {
  // A missing file is already logged by `isInPackage`, and the short circuit keeps it from being
  // logged a second time as unreadable.
  if (isInPackage(plist) &&
      !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist))
    LOG_WARNING("start: the frames of %s could not be read", plist.c_str());
}

// The armature of that name from its file, or null (logged) when the file lacks it.
[[nodiscard]] engine::Armature* makeArmature(const char* file, const char* name) {
  if (!registerArmature(file))
    return nullptr;
  // A file that registers well need not hold an armature of this name, so the name is checked
  // before one is created.
  if (!engine::ArmatureDataManager::getInstance()->hasArmatureData(name)) {
    LOG_WARNING("start: %s holds no armature %s", file, name);
    return nullptr;
  }
  return engine::Armature::create(name);
}

}  // namespace

// Above the last bound (90 %) a step has no work and the bar does not move on.
const FirstBgLayer::PreloadStep FirstBgLayer::kPreloadSteps[] = {
    {20.0f, 30.0f, nullptr},
    {30.0f, 40.0f, &FirstBgLayer::loadGuns},
    {40.0f, 60.0f, &FirstBgLayer::loadKnives},
    {60.0f, 70.0f, &FirstBgLayer::loadWingmen},
    {70.0f, 80.0f, &FirstBgLayer::loadSkins},
    {80.0f, 90.0f, &FirstBgLayer::loadLobby},
    {90.0f, 100.0f, &FirstBgLayer::loadFestivalRoles},
};

const FirstBgLayer::Members& FirstBgLayer::members() {
  static const Members table = {{"upNode", &FirstBgLayer::upNode_},
                                {"middleNode", &FirstBgLayer::middleNode_},
                                {"armatureNode", &FirstBgLayer::armatureNode_},
                                {"spriteNode", &FirstBgLayer::spriteNode_},
                                {"codeNode", &FirstBgLayer::codeNode_}};
  return table;
}

// The bar's pending callback captures `this`. Stopping its actions keeps that callback from
// running on a destroyed layer if something else still holds the bar.
FirstBgLayer::~FirstBgLayer() {
  if (bar_)
    bar_->stopAllActions();
}

bool FirstBgLayer::init() {
  if (!CCBLayer::init())
    return false;
  setName(kName);
  // Set before the touch listener exists, so that no touch can open the lobby before
  // `finishLoading` clears it.
  setClickGuarded(true);
  SoundService::getInstance()->playBackgroundMusic(kTitleTrack, true);
  SoundService::getInstance()->playEffect(kOpeningEffect, false);
  addTouchListener();
  return true;
}

void FirstBgLayer::onEnter() {
  CCBLayer::onEnter();
  engine::log("start: the start screen is shown");
  JniService::onUMPage(true, kAnalyticsPage);
}

// Ends the opening effect started in `init` if it is still playing; the background music is not
// stopped here.
void FirstBgLayer::onExit() {
  CCBLayer::onExit();
  SoundService::getInstance()->stopAllEffect();
  JniService::onUMPage(false, kAnalyticsPage);
}

void FirstBgLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  UiService* screen = UiService::getInstance();
  screen->nodeScaleAdjust(armatureNode_.get(), false);
  screen->nodeScaleAdjust(upNode_.get(), false);
  screen->nodeScaleAdjustWithWidth(middleNode_.get());
  screen->nodeScaleAdjustWithWidth(codeNode_.get());
  if (codeNode_ && PropertiesService::getInstance()->getIntDataForKey("banzhu") != 0)
    codeNode_->setVisible(true);
  addTitleArmatures();
  // Must precede `runAction`, which takes a missing bar to mean that there is nothing to wait for.
  buildProgressBar();
  // The guns have to be in `data_` before the bar's first callback, as `loadGuns` does not fetch
  // them itself.
  setData(WeaponsDao::getInstance()->findAllPlayerGun(false));
  runAction(kFirstTarget);
  JniService::requestAllInterstitial();
  // Made during loading, when no earlier screen made it: it adds and indexes the achievement
  // rows.
  static_cast<void>(PlayerAchievementDao::getInstance());
}

// The title is only placed here and starts to play in `finishLoading`, while the logo plays at
// once. Either may be missing without stopping the screen.
void FirstBgLayer::addTitleArmatures() {
  title_ = makeArmature(kTitleFile, kTitleArmature);
  if (title_ && armatureNode_)
    armatureNode_->addChild(title_.get());
  logo_ = makeArmature(kLogoFile, kLogoArmature);
  if (!logo_)
    return;
  logo_->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType type,
             const std::string& movement) { animationEvent(armature, type, movement); });
  // Measured down from the upper edge of `upNode`, in that node's own coordinates. Without
  // `upNode` the logo is kept but not added to the screen.
  const float top = upNode_ ? upNode_->getContentSize().height : 0.0f;
  logo_->setPosition(engine::Vec2(0, top - kLogoBelowTop));
  logo_->getAnimation()->playWithIndex(0);
  if (upNode_)
    upNode_->addChild(logo_.get());
}

// Movement 0 is the logo's entry: when it reports a completed loop, movement 1 takes over, and
// each later completed loop starts movement 1 again. Other event types change nothing.
void FirstBgLayer::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                                  const std::string& /*movement*/) {
  if (type == engine::MovementEventType::LOOP_COMPLETE && armature)
    armature->getAnimation()->playWithIndex(1);
}

void FirstBgLayer::buildProgressBar() {
  engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(kBarImage));
  if (!bar) {
    LOG_NOTE("the start screen's progress bar could not be made from %s", kBarImage);
    // `bar_` stays null, and `runAction` then finishes loading at once.
    return;
  }
  bar->setType(engine::ProgressTimer::Type::BAR);
  // A midpoint at the left edge and a change rate of 1 across and 0 upwards make the bar grow from
  // left to right at full height.
  bar->setMidpoint(engine::Vec2(0, 0));
  bar->setBarChangeRate(engine::Vec2(1, 0));
  bar->setPercentage(kStartPercentage);
  if (spriteNode_) {
    spriteNode_->addChild(bar);
  } else {
    LOG_NOTE("the start screen has no spriteNode; its bar lies on the layer");
    addChild(bar);
  }
  bar_ = bar;
}

// Without a bar the result is -1, which no real percentage can equal.
float FirstBgLayer::getPercentage() const {
  return bar_ ? bar_->getPercentage() : -1.0f;
}

void FirstBgLayer::runAction(float percentage) {
  if (!bar_) {
    // Without a bar there is nothing to wait for: the screen is ready at once.
    finishLoading();
    return;
  }
  // Leaves one pending sequence at most; two would call `startLoad` twice and run steps twice.
  bar_->stopAllActions();
  // The callback comes only after the bar has reached its target, so each step's blocking work
  // falls between two movements of the bar.
  bar_->runAction(engine::Sequence::create(engine::ProgressTo::create(kStepSeconds, percentage),
                                           engine::CallFunc::create([this] { startLoad(); })));
}

void FirstBgLayer::startLoad() {
  // An exact comparison, so the last target in the step table must equal `kFullPercentage`. A bar
  // resting above 90 but short of full would match no step, and loading would never end.
  if (getPercentage() == kFullPercentage) {
    finishLoading();
    return;
  }
  loadRes();
}

// Runs one step a call: the first whose bound is not below the bar's percentage. At 40 the bounds
// 20 and 30 are passed, 40 matches, `loadKnives` runs and the bar sets out for 60; there
// `loadWingmen` is next.
void FirstBgLayer::loadRes() {
  const float percentage = getPercentage();
  for (const PreloadStep& step : kPreloadSteps) {
    if (percentage > step.bound)
      continue;
    if (step.work)
      (this->*step.work)();
    // Comes after the work, so the bar does not set out for the next target until this step is
    // done.
    runAction(step.next);
    return;
  }
}

void FirstBgLayer::loadGuns() {
  for (engine::Ref* item : data_) {
    auto* gun = dynamic_cast<PlayerWeapons*>(item);
    if (!gun)
      continue;
    const int id = gun->getId();
    const int stage = gunStage(gun->getLevel());
    const char* folder = "armature/UIWeapon/wuqi_qiang_%d/wuqi_qiang_%d";
    const std::string stem = ConfigFormat::format(folder, kPathLength, id, id);
    // A gun with id 3 at level 4 is at stage 2 and loads "wuqi_qiang_3_2.ExportJson",
    // "wuqi_qiang_3_gx.plist" and "wuqi_qiang_3_2.plist" from the folder "wuqi_qiang_3".
    preloadArmature(stem + ConfigFormat::format("_%d.ExportJson", kPathLength, stage));
    preloadFrames(stem + "_gx.plist");
    preloadFrames(stem + ConfigFormat::format("_%d.plist", kPathLength, stage));
  }
  engine::log("start: the armatures of %zu guns are loaded", data_.size());
  // Replaces the list just walked, so it has to stay after the loop and the log line. `loadKnives`
  // reads it next.
  setData(WeaponsDao::getInstance()->findAllPlayerKnife(false));
  UiService::getInstance()->checkPVPUpdate();
  UiService::getInstance()->setTimeNetSuccess();
}

void FirstBgLayer::loadKnives() {
  for (engine::Ref* item : data_) {
    auto* knife = dynamic_cast<PlayerWeapons*>(item);
    if (!knife)
      continue;
    const int id = knife->getId();
    const std::string stem = ConfigFormat::format(
        "armature/UIWeapon/wuqi_jinzhan_%d/wuqi_jinzhan_%d", kPathLength, id, id);
    preloadArmature(stem + ".ExportJson");
    // The 0 follows the id directly: knife 5 reads "wuqi_jinzhan_50.plist" from the folder
    // "wuqi_jinzhan_5".
    preloadFrames(stem + "0.plist");
  }
  engine::log("start: the armatures of %zu knives are loaded", data_.size());
  // From here `data_` holds wingman kinds instead of weapons. The casts in the loops skip items of
  // another type, so a list in the wrong step would load nothing rather than be misread.
  setData(WingmanDao::getInstance()->findAllKindOfWingman());
  static_cast<void>(WorldMessageManager::getInstance());  // makes the news banner's node
}

// The last step to read `data_`; the list is left in place, as the later steps name their files
// themselves.
void FirstBgLayer::loadWingmen() {
  for (engine::Ref* item : data_) {
    if (auto* wingman = dynamic_cast<WingmanInfo*>(item))
      preloadArmature("armature/wingman/" + wingman->getResourceName() + ".ExportJson");
  }
  engine::log("start: the armatures of %zu wingman kinds are loaded", data_.size());
}

void FirstBgLayer::loadSkins() {
  for (int skin = 1; skin <= kSkinArmatures; ++skin)
    preloadArmature(
        ConfigFormat::format("armature/UiRole/skinArmature_%d.ExportJson", kPathLength, skin));
}

void FirstBgLayer::loadLobby() {
  preloadArmature("armature/home/home_1.ExportJson");
  // These two paths come from the dictionary, not from the code; a path with no file behind it is
  // logged and skipped.
  for (const char* key : {"UIPROP1", "UIPROP2"})
    preloadArmature(DictionaryDao::getInstance()->findInfoPathValue(key));
}

// The last step with work; when the bar has then run on to 100, `startLoad` ends the loading.
void FirstBgLayer::loadFestivalRoles() {
  preloadArmature("armature/role/nianshou/nianshou.ExportJson");
  preloadArmature("armature/role/nianshou_2/nianshou_2.ExportJson");
}

// Reached from `startLoad` with a full bar, or straight from `runAction` when there is no bar. In
// that second case it runs within `onNodeLoaded` and none of the preload steps have run.
void FirstBgLayer::finishLoading() {
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->runAnimationsForSequenceNamed(kIntoTimeline);
  if (title_)
    title_->getAnimation()->playWithIndex(0);
  // Skins left from an earlier list are logged when not reset; the next list draws its own.
  static_cast<void>(PVPDao::getInstance()->resetSkin());
  // Cleared last, since from here on a touch passes the check in `openLobby`.
  setClickGuarded(false);
  engine::log("start: loading is done; a touch opens the lobby");
}

void FirstBgLayer::addTouchListener() {
  engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
    openLobby();
    // Claims the touch even while the guard makes `openLobby` do nothing; with swallowing on, it
    // does not reach listeners behind this layer.
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touches, this);
}

void FirstBgLayer::openLobby() {
  if (isClickGuarded())
    return;
  // Taken again before the lobby is built, so that a second touch during the change of scene
  // cannot build another one.
  setClickGuarded(true);
  MainLayer* lobby = MainLayer::createInstance();
  if (!lobby) {
    // Logged by createInstance; the lock is cleared so that a later touch may try again.
    setClickGuarded(false);
    return;
  }
  // Set before the lobby goes to the scene manager, so that it is in place when the lobby enters
  // its scene.
  lobby->setIsShowGift(true);
  engine::log("start: the lobby opens");
  SceneManager::getInstance()->replaceScene(lobby);
  WorldMessageManager::getInstance()->openWorldMessage();
  WorldBossDao::getInstance()->openWorldBossMessage();
}
