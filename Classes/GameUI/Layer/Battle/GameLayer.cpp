/*
 * Builds the battle's scrolling stage in layers and steers the camera over it. `init` builds the
 * maps and hands the screen to the battle before the layout file is bound, and `onNodeLoaded` then
 * hangs the finished world into the layout. From then on `move` works out one horizontal and one
 * vertical offset per step, kept in `xDown_` and `yDown_`, and derives the slower far background
 * from them at two fifths. The boss pan writes the same offsets from its own schedule, so a chase
 * after it carries on from where the pan stopped.
 */
#include "GameUI/Layer/Battle/GameLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Model/Config/CrossmapInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleRole.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/SoundService.h"
#include "Util/ConfigFormat.h"
#include "Util/UtilMath.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace {

// The unit of the camera's speed: `chase` moves in units per 1/60 s, so a step of 1/30 s counts as
// two frames.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::size_t kPathBytes = 256;
// The pan is started and stopped by this key, so both calls must use the same one.
const char* const kPanKey = "GameLayer::ownerViwe";

// The slide that covers the scene at a section change.
constexpr float kSlideSeconds = 1.0f;
constexpr float kSlideWaitSeconds = 0.1f;
constexpr int kSlideCoverZOrder = 1000011;
constexpr int kSlidePictureZOrder = 10000011;

// The view's horizontal scale over its vertical scale (1 without a view).
float viewAspect() {
  // A missing view or a zero vertical scale gives 1, which keeps the division below from failing
  // and leaves the map scale unchanged in `placeVertically`.
  const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (!view || view->getScaleY() == 0.0f)
    return 1.0f;
  return view->getScaleX() / view->getScaleY();
}

}  // namespace

// Shared by successive screens, so a count left by one section is carried into the next until a
// step without a held button sets it to 0.
float GameLayer::meleeRepeatTimer_ = 0.0f;

// The table is built at the first call and shared afterwards. The strings are the names the layout
// file uses, so a changed string leaves its field null.
const GameLayer::Members& GameLayer::members() {
  static const Members table = {{"middleNode", &GameLayer::middleNode_},
                                {"topLeftNode", &GameLayer::topLeftNode_},
                                {"topRightNode", &GameLayer::topRightNode_},
                                {"downLeftNode", &GameLayer::downLeftNode_},
                                {"downRightNode", &GameLayer::downRightNode_},
                                {"barSprite1", &GameLayer::barSprite1_},
                                {"barSprite2", &GameLayer::barSprite2_},
                                {"gunSprite", &GameLayer::gunSprite_},
                                {"stripSprite", &GameLayer::stripSprite_},
                                {"skill1", &GameLayer::skill1_},
                                {"skill2", &GameLayer::skill2_},
                                {"moneyLabel", &GameLayer::moneyLabel_},
                                {"timeLabel", &GameLayer::timeLabel_},
                                {"targetDesLabel", &GameLayer::targetDesLabel_},
                                {"targetLabel", &GameLayer::targetLabel_},
                                {"healingLabel", &GameLayer::healingLabel_},
                                {"cengLabel", &GameLayer::cengLabel_},
                                {"scoreLabel", &GameLayer::scoreLabel_},
                                {"poisonLabel", &GameLayer::poisonLabel_},
                                {"pauseControl", &GameLayer::pauseControl_},
                                {"skillControl", &GameLayer::skillControl_},
                                {"healingControl", &GameLayer::healingControl_},
                                {"grenadeControl", &GameLayer::grenadeControl_},
                                {"switchControl", &GameLayer::switchControl_},
                                {"combatControl", &GameLayer::combatControl_},
                                {"jumpControl", &GameLayer::jumpControl_},
                                {"operationNode", &GameLayer::operationNode_},
                                {"shootNode", &GameLayer::shootNode_},
                                {"targetScale9", &GameLayer::targetScale9_}};
  return table;
}

const GameLayer::Selectors& GameLayer::selectors() {
  static const Selectors table = {
      {"onPause", &GameLayer::onPause},   {"onBomb", &GameLayer::onBomb},
      {"onBlood", &GameLayer::onBlood},   {"onLandmine", &GameLayer::onLandmine},
      {"onWeapon", &GameLayer::onWeapon}, {"onFist", &GameLayer::onFist},
      {"onJump", &GameLayer::onJump}};
  return table;
}

GameLayer::~GameLayer() {
  // A later section's screen may have registered its own actors already.
  if (BattleActors::registered() == actors_.get())
    BattleActors::registerPresenter(nullptr);
  // The listener's function holds a bare pointer to this screen, so it must be gone from the
  // dispatcher before the screen is. It is null when `init` failed before registering it.
  if (keyListener_)
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener_.get());
  // Writes queued while a battle or a tutorial step holds the queue wait for that holder's own
  // save; the rest are saved as the screen goes.
  DataBaseService* dataBase = DataBaseService::getInstance();
  if (!dataBase->writesQueued() && !dataBase->commit())
    LOG_NOTE("the battle screen left queued writes that could not be saved yet");
}

// The order matters: the three nodes must exist before `assembleLayers` fills them, and the level
// map must be built before its pointer goes to the actors and the battle. Without a section, or
// with an unreadable level map, that pointer is null and set-up still succeeds.
bool GameLayer::init() {
  if (!Screen<GameLayer>::init())
    return false;
  registerKeyListener();
  worldNode_ = engine::Node::create();
  backLayer_ = engine::Layer::create();
  frontLayer_ = engine::Layer::create();
  GameService* game = GameService::getInstance();
  const CrossmapInfo* section = game->getCrossmapInfo();
  if (section) {
    buildFarMaps(section->getCenterGround());
    buildLevelMap(section->getMap());
    buildBackdrop(section->getBackGround());
  } else {
    LOG_NOTE("the battle screen has no map section to show");
  }
  assembleLayers();
  // The battle's sprites go on this screen and on its level map, where the level map's
  // enemies and obstacles are placed.
  actors_ = std::make_unique<MapBattleActors>(frontGround_.get());
  BattleActors::registerPresenter(actors_.get());
  game->setBattleLayers(this, frontGround_.get());
  game->init(this);
  if (section)
    SoundService::getInstance()->playBackgroundMusic(section->getSound(), true);
  return true;
}

void GameLayer::registerKeyListener() {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Removal by type comes first, as it would take the new listener away too.
  dispatcher->removeEventListenersForType(engine::EventListener::Type::KEYBOARD);
  keyListener_ = engine::EventListenerKeyboard::create();
  keyListener_->onKeyPressed = [](engine::KeyCode, engine::Event*) {};
  // Captures the bare pointer on purpose: the screen holds the listener, so a counted reference
  // back to the screen would form a cycle and neither would be freed.
  keyListener_->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
    onKeyReleased(code, event);
  };
  dispatcher->addEventListenerWithFixedPriority(keyListener_.get(), kKeyListenerPriority);
}

void GameLayer::buildFarMaps(int farBackground) {
  const std::string pattern = DictionaryDao::getInstance()->findInfoPathValue("MAP_M_D");
  // The upper bound is exclusive, giving 1, 2 or 3. Both copies use the one file drawn here, so
  // their edges belong to the same picture.
  const int variant = UtilMath::getRandNumber(4, 1);
  const std::string file = ConfigFormat::format(pattern, kPathBytes, farBackground, variant);
  farMapA_ = engine::TMXTiledMap::create(file);
  farMapB_ = engine::TMXTiledMap::create(file);
  // The pair exists whole or not at all. `assembleLayers` and `wrapFarMaps` test only the first
  // map and then use both, so one failure drops the other too.
  if (!farMapA_ || !farMapB_) {
    LOG_NOTE("the far background %s could not be read", file.c_str());
    farMapA_.reset();
    farMapB_.reset();
    return;
  }
  farMapA_->setPosition(0.0f, 0.0f);
  // The second copy starts where the first ends: for a map 1000 wide the two lie at 0 and 1000.
  farMapB_->setPosition(farMapB_->getContentSize().width, 0.0f);
}

void GameLayer::buildLevelMap(int mapNumber) {
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue("MAP_MAP_D", mapNumber);
  frontGround_ = engine::TMXTiledMap::create(file);
  if (!frontGround_) {
    LOG_NOTE("the level map %s could not be read", file.c_str());
    return;
  }
  // This is the unscaled width; the camera multiplies by the map scale itself.
  GameService::getInstance()->setMapWidth(frontGround_->getContentSize().width);
  engine::log("******************* now map %d", mapNumber);
  for (const char* name : {"zd1", "zd2", "hide"}) {
    if (engine::TMXLayer* layer = frontGround_->getLayer(name))
      layer->setLocalZOrder(kOverActorsZOrder);
  }
}

void GameLayer::buildBackdrop(int backdrop) {
  if (backdrop == 0)
    return;
  const std::string file = DictionaryDao::getInstance()->findInfoPathValue("MAP_BG", backdrop);
  engine::Sprite* picture = engine::Sprite::create(file);
  if (!picture) {
    LOG_NOTE("the backdrop %s could not be shown", file.c_str());
    return;
  }
  // The middle of the 800 x 480 design screen. The picture is a child of the screen and not of the
  // world node, so the camera does not move it.
  picture->setPosition(400.0f, 240.0f);
  addChild(picture);
}

// The back layer is added before the front one so that the front is drawn over it.
void GameLayer::assembleLayers() {
  if (farMapA_) {
    backLayer_->addChild(farMapA_.get());
    backLayer_->addChild(farMapB_.get());
  }
  backLayer_->setPositionY(kLayerOffsetY);
  worldNode_->addChild(backLayer_.get());
  frontLayer_->setPosition(0.0f, kLayerOffsetY);
  // The layer scales round its middle, and the level map's origin is put on that same middle, so
  // scaling does not shift it. A map point x therefore shows at `xDown_` + x * scale, which the
  // camera's sums rely on.
  frontLayer_->ignoreAnchorPointForPosition(false);
  frontLayer_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  frontLayer_->setScale(GameService::getInstance()->getMapScale());
  if (frontGround_) {
    const engine::Size& size = frontLayer_->getContentSize();
    frontGround_->setPosition(size.width / 2, size.height / 2);
    frontLayer_->addChild(frontGround_.get());
  }
  worldNode_->addChild(frontLayer_.get());
}

void GameLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  // Must be set before the waiting nodes are added: otherwise `addLeftHand` and `addMiniMap` would
  // only store them again, and the resets below would drop them.
  loaded_ = true;
  if (!middleNode_)
    LOG_NOTE("the battle screen has no middleNode; its maps lie on the screen");
  engine::Node* holder = middleNode_ ? middleNode_.get() : this;
  holder->addChild(worldNode_.get());
  if (pendingLeftHand_)
    addLeftHand(pendingLeftHand_.get());
  if (pendingMiniMap_)
    addMiniMap(pendingMiniMap_.get());
  pendingLeftHand_.reset();
  pendingMiniMap_.reset();
  loadHud();
}

void GameLayer::onEnter() {
  Screen<GameLayer>::onEnter();
  // Called by its full name because this class overrides `resume` for the item overlays only; the
  // plain call would not wake the screen's own schedules. `onExit` does the same with `pause`.
  engine::Layer::resume();
}

void GameLayer::onExit() {
  engine::Layer::pause();
  Screen<GameLayer>::onExit();
}

// ---- camera ----

void GameLayer::move(float dt) {
  GameService* game = GameService::getInstance();
  // A step of 0 passes even without a running battle. It counts as zero frames, so the chase adds
  // nothing and only the end stops and the vertical placing take effect.
  if (!game->getGameing() && dt != 0.0f)
    return;
  repeatHeldMelee(dt);
  wrapFarMaps();
  const engine::Node* role = game->getUserRoleNode();
  if (!role || !frontGround_)
    return;
  const float s = game->getMapScale();
  const float w = frontGround_->getContentSize().width;
  const float cx = role->getPositionX() + role->getContentSize().width / 2;
  const float margin = game->getBossX() > 0.0f ? 0.0f : kRoleMargin;
  const bool mapEnd = game->getMapEnd() != 0;
  bool chasing = true;
  // The left stop: the view is past the map's start, or within 10 units of it with the role closer
  // to the start than the margin. At scale 1 and margin 400, a role at 300 with the view at -6
  // snaps the view to 0. The map-end flag turns off the second case only.
  if (xDown_ > 0.0f || (cx * s < margin && cx > 0.0f && xDown_ > -10.0f && !mapEnd)) {
    xDown_ = 0.0f;
    xUp_ = 0.0f;
    stopCamera();
    chasing = false;
  }
  // The offset that puts the map's right end on the screen's right edge: a map 2000 wide at scale
  // 1 gives -1200, and the far layer then stands at -480. The second case below snaps to it within
  // 10 units once the role is nearer to the end than the screen width less the margin. It holds
  // even with the map-end flag set.
  const float rightLimit = -(w * s - kScreenWidth);
  if (xDown_ < rightLimit ||
      ((kScreenWidth - margin) > (w - cx) * s && xDown_ + (w * s - kScreenWidth) < 10.0f)) {
    xDown_ = rightLimit;
    xUp_ = 2 * rightLimit / 5;
    stopCamera();
    chasing = false;
  }
  if (chasing && !mapEnd)
    chase(cx * s, margin, dt);
  placeVertically();
  frontLayer_->setPosition(xDown_, yDown_);
  backLayer_->setPosition(xUp_, 2 * yDown_ / 5 + kLayerOffsetY);
  // The battle reads the view from here: what is on screen, and the minimap's scroll.
  game->setMapView(xDown_, yDown_, s);
}

void GameLayer::repeatHeldMelee(float dt) {
  GameService* game = GameService::getInstance();
  // Letting go or pausing throws the count away, so each new hold waits a full period before its
  // first repeat here.
  if (!combatControl_ || !combatControl_->isHighlighted() || game->getPause()) {
    meleeRepeatTimer_ = 0.0f;
    return;
  }
  meleeRepeatTimer_ += dt;
  if (meleeRepeatTimer_ > meleeRepeatSeconds()) {
    game->userMelee();
    // Set to 0 rather than reduced by the period, so a long step gives one strike and not several
    // to catch up.
    meleeRepeatTimer_ = 0.0f;
  }
}

float GameLayer::meleeRepeatSeconds() const {
  const BattleRole* role = GameService::getInstance()->getUserRole();
  const BuffHelper* buffs = role ? role->getBuffHelper() : nullptr;
  const float roleBuff = buffs ? static_cast<float>(buffs->getBuffValue(kMeleeSpeedBuff)) : 0.0f;
  // The buff is a percentage of speed, not of time: 50 gives 0.333 / 1.5, about 0.222 s. Without a
  // role or buffs the plain period holds.
  return kMeleeRepeatSeconds / (1.0f + roleBuff / 100.0f);
}

// Moves a copy that has wholly left on the left to the right of the other. With copies 1000 wide
// at 0 and 1000, an `xUp_` of -1001 sends the first to 2000. It reads the `xUp_` of the previous
// step, as `move` calls it before placing the view.
void GameLayer::wrapFarMaps() {
  if (!farMapA_)
    return;
  auto wrap = [this](engine::TMXTiledMap* map, const engine::TMXTiledMap* other) {
    const float width = map->getContentSize().width;
    if (map->getPositionX() + xUp_ < -width)
      map->setPositionX(other->getPositionX() + width);
  };
  wrap(farMapA_.get(), farMapB_.get());
  wrap(farMapB_.get(), farMapA_.get());
}

// Clears what is left of a chase, so that the next one takes its speed from its own offset.
void GameLayer::stopCamera() {
  cameraSpeed_ = 0.0f;
  cameraOffset_ = 0.0f;
  cameraDeceleration_ = 0.0f;
}

void GameLayer::chase(float roleScreenX, float margin, float dt) {
  const float s = GameService::getInstance()->getMapScale();
  // How far the role stands from where the camera wants it, in screen units: a role at 700 with
  // the view at -200 and margin 400 gives 100, so the view must go 100 further left.
  const float d = roleScreenX + xDown_ - margin;
  cameraOffset_ = d;
  // The renewal limit, d/22.8, lies above the speed set, d/40, so the speed is set afresh as the
  // offset shrinks. An offset of 100 gives 2.5. From 20 units down the last speed is kept, which
  // carries the view on to the final snap.
  if (std::fabs(cameraSpeed_) < std::fabs(d) / 114 * 5 && std::fabs(d) > 20.0f)
    cameraSpeed_ = d / 200 * 5;
  if (d != 0.0f && cameraSpeed_ != 0.0f && decelerationArmed_) {
    // The constant deceleration that brings a speed v to rest over the distance d is v * v / (2d):
    // 2.5 over 100 gives 0.03125. Clearing the flag makes it a single calculation.
    cameraDeceleration_ = cameraSpeed_ * cameraSpeed_ / (2 * d);
    decelerationArmed_ = false;
  }
  const float frames = dt / kFrameSeconds;
  const float slowed = cameraSpeed_ - frames * cameraDeceleration_;
  // A product of 0 or less means the deceleration has used up the speed or would reverse it, so
  // the camera stops instead of running backwards.
  if (slowed * cameraSpeed_ <= 0.0f) {
    cameraSpeed_ = 0.0f;
    cameraDeceleration_ = 0.0f;
  } else {
    cameraSpeed_ = slowed;
  }
  // The role is now on the other side of its mark; keeping the old speed would carry the view away
  // from it.
  if (d * cameraSpeed_ < 0.0f)
    cameraSpeed_ = 0.0f;
  // Taking off the whole offset puts the role exactly on the margin. The limit grows with the
  // step's length, 20 units for a step of 1/30 s.
  if (std::fabs(d) < 10.0f * frames)
    xDown_ -= d;
  else
    xDown_ -= cameraSpeed_ * s * frames;
  xUp_ = 2 * xDown_ / 5;
}

// Needs the role's node and the level map, which `move` has checked. At scale and aspect 1 with a
// map 640 high, a role at 300 gives -120, while one at 400 gives -220, which is held at -160 so
// that the map's top stays at 480. The stop at 0 comes last, so it wins for a map lower than the
// screen.
void GameLayer::placeVertically() {
  GameService* game = GameService::getInstance();
  const float s = game->getMapScale();
  const float k = s * viewAspect();
  const float h = frontGround_->getContentSize().height;
  yDown_ = -game->getUserRoleNode()->getPositionY() * k + 180.0f;
  if ((yDown_ / s + h) * k <= 480.0f)
    yDown_ = (480.0f / k - h) * s;
  if (yDown_ > 0.0f)
    yDown_ = 0.0f;
}

// ---- boss pan ----

void GameLayer::statMoveLayer(bool /*ignored*/) {
  GameService* game = GameService::getInstance();
  game->setPause(true, true);
  game->setMapEnd(1);
  schedule([this](float dt) { ownerViwe(dt); }, kPanKey);
  bossPan_ = true;
}

// The step is per call and ignores the elapsed time, so the pan's pace follows the frame rate. The
// far layer goes 2 units for the front's 5.
void GameLayer::ownerViwe(float /*dt*/) {
  GameService* game = GameService::getInstance();
  const float x = xDown_ - 5.0f;
  const float u = 2 * x / 5;
  // The smaller value is kept in both pairs, so neither layer steps back to the right of where the
  // pan has brought it.
  xDown_ = std::min(x, panX_);
  panX_ = xDown_;
  xUp_ = std::min(u, panXUp_);
  panXUp_ = xUp_;
  // A boss at 2000 ends the pan when the view reaches -1200. One already within 800 ends it at the
  // first call.
  if (game->getBossX() + xDown_ <= kScreenWidth) {
    xDown_ = kScreenWidth - game->getBossX();
    unschedule(kPanKey);
    bossPan_ = false;
    game->setBossMoveEnd(true);
  }
  const engine::Node* role = game->getUserRoleNode();
  // A role at height 200 gives the resting offset of -64; without a role the height counts as 0
  // and the result is 136.
  const float y = kLayerOffsetY - ((role ? role->getPositionY() : 0.0f) - 200.0f);
  frontLayer_->setPosition(panX_, y);
  backLayer_->setPosition(panXUp_, 2 * y / 5 + kLayerOffsetY);
}

// ---- placing nodes ----

void GameLayer::addChildToBg(engine::Node* node) {
  if (!node || !frontGround_)
    return;
  // Order 0 stands for "not chosen", so an actor cannot ask for 0 itself; any other order is kept.
  frontGround_->addChild(node, node->getLocalZOrder() == 0 ? kActorZOrder : node->getLocalZOrder());
}

void GameLayer::addChildToMiddleNode(engine::Node* node, int zOrder) {
  if (node && middleNode_)
    middleNode_->addChild(node, zOrder);
}

void GameLayer::addLeftHand(engine::Node* node) {
  // One node waits at a time: a second one handed over before loading replaces the first.
  if (!loaded_) {
    pendingLeftHand_ = node;
    return;
  }
  if (node && operationNode_)
    operationNode_->addChild(node);
}

void GameLayer::addMiniMap(engine::Node* node) {
  if (!loaded_) {
    pendingMiniMap_ = node;
    return;
  }
  if (node && topLeftNode_)
    topLeftNode_->addChild(node);
}

// ---- section slide ----

void GameLayer::nextAction(engine::Scene* scene) {
  if (!scene)
    return;
  // The cover and the picture both travel 1200 units in the same second, so the picture's left
  // edge stays 400 ahead of the cover's, and its higher z-order draws it on top.
  engine::LayerColor* cover =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kScreenWidth, 480.0f);
  cover->ignoreAnchorPointForPosition(false);
  cover->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
  cover->setPosition(1200.0f, 0.0f);
  scene->addChild(cover, kSlideCoverZOrder);
  cover->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, 0.0f)));

  const std::string file = DictionaryDao::getInstance()->findInfoPathValue("XINGDE");
  engine::Sprite* picture = engine::Sprite::create(file);
  // The cover is already moving by now and stays on the scene; only the wait for the picture's
  // action is skipped.
  if (!picture) {
    LOG_NOTE("the section slide's picture %s could not be shown; the slide ends now", file.c_str());
    nextActionEnd();
    return;
  }
  picture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
  picture->setPosition(kScreenWidth, 0.0f);
  scene->addChild(picture, kSlidePictureZOrder);
  // The action runs on the picture, a child of the scene, so nothing in it would keep this screen
  // alive. The counted reference does, until the closing call about 1.1 s later.
  engine::RefPtr<GameLayer> self(this);
  picture->runAction(
      engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(-400.0f, 0.0f)),
                               engine::DelayTime::create(kSlideWaitSeconds),
                               engine::CallFunc::create([self]() { self->nextActionEnd(); })));
}

void GameLayer::nextActionEnd() {
  // Takes away the screen's own children only: the slide's cover and picture belong to the scene
  // and stay there. The maps and layers are still held by their fields until the screen is
  // destroyed.
  removeAllChildren();
  GameService::getInstance()->sceneActionEnd();
}

// ---- pause and keys ----

void GameLayer::pause() {
  // An overlay is null while none has been set, so each is tested on its own.
  if (bloodCDLayer_)
    bloodCDLayer_->pause();
  if (landmineCDLayer_)
    landmineCDLayer_->pause();
}

void GameLayer::resume() {
  if (bloodCDLayer_)
    bloodCDLayer_->resume();
  if (landmineCDLayer_)
    landmineCDLayer_->resume();
}

void GameLayer::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
  if (static_cast<int>(keyCode) != kBackKey)
    return;
  GameService* game = GameService::getInstance();
  // A release that comes at the wrong moment is dropped, not kept for when the battle runs again.
  if (game->getGameing() && !GuideService::getInstance()->isGuiding(-1, -1))
    game->pauseGame();
}
