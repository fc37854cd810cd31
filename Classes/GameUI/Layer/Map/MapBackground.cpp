/*
 * Builds one chapter page of the stage map and keeps its light sweep, stage icons and share-gift
 * button in step with the chapter and mode. Loading the screen file creates the light and orders
 * the icons, createInstance then fills them for a chapter, and onEnter starts the animations and
 * corrects the scale. The stage icons are found by tag, with the stage number as the tag. The gift
 * button is worked out from the saved stage row, once when the page is filled and again when the
 * gift dialog closes.
 */
#include "GameUI/Layer/Map/MapBackground.h"

#include <string>
#include <utility>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/PlayCrossDao.h"
#include "GameUI/Layer/Share/GiftShareDialog.h"
#include "Model/Data/PlayerCross.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

constexpr const char* kButtonSound = "zy_button";
constexpr const char* kChapterPictureKey = "MAP";
constexpr const char* kShareSwitch = "show_share";
constexpr const char* kNormalLight = "ui/ditu/ditu_saoguang_1.png";
constexpr const char* kHellLight = "ui/ditu/ditu_saoguang_2.png";
// The chapter pictures repeat every five chapters.
constexpr int kChapterPictures = 5;
constexpr float kLightSweepSeconds = 2.0f;
constexpr float kLightPauseSeconds = 2.0f;

// Start of each sweep and the place the light is put back to by both playLight and stopLight.
const engine::Vec2 kLightRest(MapBackground::kLightStartX, MapBackground::kLightY);

}  // namespace

const MapBackground::Members& MapBackground::members() {
  static const Members table = {{"mapSprite", &MapBackground::mapSprite_},
                                {"giftControl", &MapBackground::giftControl_}};
  return table;
}

const MapBackground::Selectors& MapBackground::selectors() {
  static const Selectors table = {{"onGift", &MapBackground::onGift}};
  return table;
}

std::vector<ScreenLoaderPair> MapBackground::screenLoaders() {
  return {ownLoader(), {StageIcon::kClassName, CCBLayerLoader<StageIcon>::loader()}};
}

MapBackground* MapBackground::createInstance(int chapter, int openCount, int mode,
                                             StageIcon::ClickCallback callback,
                                             engine::Node* rootNode) {
  MapBackground* page = Screen<MapBackground>::createInstance();
  if (!page)
    return nullptr;
  // Needs the icons and the light made while the file was loading, and must run before the page
  // enters a scene, as onEnter plays the chapter's timeline. A null root node is allowed and only
  // turns the scaling off.
  page->initWithIndex(chapter, openCount, mode, std::move(callback));
  page->setRootNode(rootNode);
  return page;
}

void MapBackground::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  light_ = engine::Scale9Sprite::create(kNormalLight);
  if (light_) {
    light_->setPreferredSize(engine::Size(kLightWidth, kLightHeight));
    light_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    light_->setPosition(kLightRest);
    light_->setName(kLightName);
    addChild(light_.get());
  }
  // The orders start at 1, so each icon is drawn over the icon of the stage before it.
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (StageIcon* icon = getStageIcon(stage))
      icon->setLocalZOrder(stage);
  }
}

// Gives null when no child has the tag or the child is of another type; callers skip such a stage.
StageIcon* MapBackground::getStageIcon(int stage) const {
  return dynamic_cast<StageIcon*>(getChildByTag(stage));
}

void MapBackground::initWithIndex(int chapter, int openCount, int mode,
                                  StageIcon::ClickCallback callback) {
  bcrossId_ = chapter;
  // The remainder alone would give 0 for every fifth chapter: chapter 5 and 10 use picture 5,
  // chapter 6 uses picture 1 and chapter 7 picture 2.
  const int picture =
      chapter % kChapterPictures == 0 ? kChapterPictures : chapter % kChapterPictures;
  const std::string path =
      DictionaryDao::getInstance()->findInfoPathValue(kChapterPictureKey, picture);
  if (mapSprite_ && !path.empty())
    mapSprite_->setTexture(path);
  for (int stage = 1; stage <= kStageCount; ++stage) {
    // The callback is passed on without a move because each icon needs it. Stages up to openCount
    // are open: 2 opens stages 1 and 2, 0 opens none.
    if (StageIcon* icon = getStageIcon(stage))
      icon->setStage(chapter, stage, mode, callback, stage <= openCount);
  }
  changeLight(mode);
  // Must be set before setShareButton, which looks up the stage row through getMapBrossId and so
  // depends on the mode.
  crossMode_ = mode;
  setShareButton();
}

// Every other icon is deselected in the same pass, so a number outside the stages, such as 0,
// clears the selection.
void MapBackground::setSelectedStage(int stage) {
  for (int i = 1; i <= kStageCount; ++i) {
    if (StageIcon* icon = getStageIcon(i))
      icon->setSelected(i == stage);
  }
}

// Borrows the frame of a temporary sprite, so light_ stays the same node and keeps its name,
// position and running sweep. An unknown mode or a picture that cannot be loaded leaves the old
// light as it was.
void MapBackground::changeLight(int mode) {
  if (!light_ || (mode != kNormalMode && mode != kHellMode))
    return;
  engine::RefPtr<engine::Scale9Sprite> picture(
      engine::Scale9Sprite::create(mode == kNormalMode ? kNormalLight : kHellLight));
  if (!picture || !light_->setSpriteFrame(picture->getSpriteFrame()))
    return;
  // Set again after the frame change so that the new picture fills the same strip.
  light_->setPreferredSize(engine::Size(kLightWidth, kLightHeight));
}

void MapBackground::playLight() {
  if (!light_)
    return;
  // Without this a second call would leave two sweeps moving the same node.
  light_->stopAllActions();
  // One round lasts four seconds: two moving, two waiting at the far end, then a jump back without
  // a visible return. The first move starts from wherever the light is, which is why stopLight
  // puts it back to rest.
  light_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveTo::create(kLightSweepSeconds, engine::Vec2(kLightEndX, kLightY)),
      engine::DelayTime::create(kLightPauseSeconds), engine::Place::create(kLightRest))));
  light_->setVisible(true);
}

void MapBackground::stopLight() {
  if (!light_)
    return;
  light_->setVisible(false);
  light_->stopAllActions();
  light_->setPosition(kLightRest);
}

void MapBackground::playAnimation(bool light) {
  if (light)
    playLight();
  else
    stopLight();
  // Timelines are named by the plain chapter number, so an offset carried by bcrossId_ is taken
  // off before the name is made.
  const int chapter =
      bcrossId_ > PlayCrossDao::kHellOffset ? bcrossId_ - PlayCrossDao::kHellOffset : bcrossId_;
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(("tlChapter_" + std::to_string(chapter)).c_str());
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (StageIcon* icon = getStageIcon(stage))
      icon->playAnimation();
  }
}

// Stage rows of the hell mode are saved under the chapter number plus the offset, so database
// lookups and the gift dialog take this number rather than bcrossId_.
int MapBackground::getMapBrossId() const {
  return crossMode_ == kHellMode ? bcrossId_ + PlayCrossDao::kHellOffset : bcrossId_;
}

void MapBackground::setShareButton() {
  if (!giftControl_)
    return;
  if (PropertiesService::getInstance()->getIntDataForKey(kShareSwitch) == 0) {
    giftControl_->setVisible(false);
    return;
  }
  // The gift hangs on the first sub-stage of the chapter's last stage: its row must be saved, have
  // stars and not be marked as shared. Otherwise the button stays visible but disabled.
  PlayerCross* last =
      PlayCrossDao::getInstance()->findByB_M_S(getMapBrossId(), PlayCrossDao::kLastStage, 1);
  const bool claimable =
      last && last->getId() > 0 && last->getStarCount() > 0 && last->getIsShare() == 0;
  giftControl_->setVisible(true);
  giftControl_->setEnabled(claimable);
}

// A static inside the function is shared by all pages and is ready at first use, whatever the
// order of static initialisation. While it is empty, onGift opens the real dialog.
MapBackground::GiftShareOpener& MapBackground::giftShareOpener() {
  static GiftShareOpener opener;
  return opener;
}

void MapBackground::setGiftShareOpener(GiftShareOpener opener) {
  giftShareOpener() = std::move(opener);
}

void MapBackground::onGift(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (isClickGuarded())
    return;
  SoundService::getInstance()->playEffect(kButtonSound, false);
  setClickGuarded(true);
  // Held until the dialog closes, so that its callback never reaches a freed page.
  engine::RefPtr<MapBackground> self(this);
  // Releases the guard set above and reads the row again, so a gift taken in the dialog disables
  // the button. An opener that never calls this leaves the page guarded.
  std::function<void()> closed = [self]() {
    self->setClickGuarded(false);
    self->setShareButton();
  };
  if (giftShareOpener()) {
    giftShareOpener()(getMapBrossId(), std::move(closed));
    return;
  }
  GiftShareDialog* dialog = GiftShareDialog::createInstance();
  if (!dialog) {
    closed();  // logged by createInstance; the page stays usable
    return;
  }
  dialog->setCloseCallback(std::move(closed));
  dialog->initWithInfo(getMapBrossId());
  SceneManager::getInstance()->addNodeToScene(GiftShareDialog::kOverlayName, dialog,
                                              engine::Vec2(0, 0));
}

void MapBackground::onEnter() {
  CCBLayer::onEnter();
  playAnimation(true);
  fitChildrenToRoot();
}

// Sets each child's scale so that, multiplied by the root's, it gives the small-screen scale: a
// target of 0.9 under a root of 1.2 gives 0.75. The values are assigned, not multiplied in, so
// entering again does not add up. A root scale of 0 is turned away because it is the divisor.
void MapBackground::fitChildrenToRoot() {
  if (!rootNode_ || rootNode_->getScaleX() == 0.0f || rootNode_->getScaleY() == 0.0f)
    return;
  const std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
  if (small.size() < 2)
    return;
  const float x = small[0] / rootNode_->getScaleX();
  const float y = small[1] / rootNode_->getScaleY();
  const auto& children = getChildren();
  // Starts at 1, so the first child keeps its own scale; putting another node in front of it would
  // change which one is left out.
  for (std::size_t i = 1; i < children.size(); ++i) {
    engine::Node* child = children.at(i);
    if (child->getName() == kLightName)
      continue;
    child->setScaleX(x);
    child->setScaleY(y);
  }
}
