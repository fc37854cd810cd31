/*
 * Builds the skin screen and moves it between its card list and the page of one skin. Loading the
 * nodes scales the bands, wires the title bar, lays out the cards and starts listening for swipes;
 * entering the scene then plays the list timeline with clicks guarded until it ends. mode_, set by
 * playTimeLine, decides what back does and whether a swipe counts. The page is filled by
 * setSkinData, which card presses, browsing and notifications all go through, and which relies on
 * index_ being set beforehand.
 */
#include "GameUI/Layer/Skin/SkinLayer.h"

#include <cstring>
#include <string>

#include "GameUI/Layer/Skin/SkinCell.h"
#include "Model/Config/UserSkinImageInfo.h"
#include "Model/Config/UserSkinInfo.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

// In the order of EM_SKINLAYER_TIMELINE, not of the numbers in the names: the page is "TL_3" and
// the way back is "TL_2".
constexpr const char* kTimelines[] = {"TL_1", "TL_3", "TL_2"};
constexpr const char* kSkinUpdate = "skin_update";
constexpr const char* kCheckGuide = "check_guide";

}  // namespace

SkinLayer::SkinLayer() {
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(
      this, [this](engine::Ref* object) { updateSkin(object); }, kSkinUpdate, nullptr);
  centre->addObserver(
      this, [this](engine::Ref* /*object*/) { checkGuide(); }, kCheckGuide, nullptr);
}

// Both observers capture a bare pointer to the screen, so they are removed together before it
// goes.
SkinLayer::~SkinLayer() {
  static_cast<void>(engine::NotificationCenter::getInstance()->removeAllObservers(this));
}

const SkinLayer::Members& SkinLayer::members() {
  static const Members table = {{"bgSprite", &SkinLayer::bgSprite_},
                                {"topNode", &SkinLayer::topNode_},
                                {"middleNode", &SkinLayer::middleNode_},
                                {"heroImageNode", &SkinLayer::heroImageNode_},
                                {"leftNode", &SkinLayer::leftNode_},
                                {"rightNode", &SkinLayer::rightNode_},
                                {"arrowNode", &SkinLayer::arrowNode_},
                                {"propertiesCell", &SkinLayer::propertiesCell_},
                                {"ratingSprite", &SkinLayer::ratingSprite_},
                                {"starSprite1", &SkinLayer::starSprite1_},
                                {"starSprite2", &SkinLayer::starSprite2_},
                                {"starSprite3", &SkinLayer::starSprite3_},
                                {"starSprite4", &SkinLayer::starSprite4_},
                                {"starSprite5", &SkinLayer::starSprite5_},
                                {"battleSprite", &SkinLayer::battleSprite_},
                                {"nameLabel", &SkinLayer::nameLabel_},
                                {"topCCB", &SkinLayer::topCCB_},
                                {"leftControl", &SkinLayer::leftControl_},
                                {"rightControl", &SkinLayer::rightControl_}};
  return table;
}

const SkinLayer::Selectors& SkinLayer::selectors() {
  static const Selectors table = {{"onLeft", &SkinLayer::onLeft}, {"onRight", &SkinLayer::onRight}};
  return table;
}

// The title bar and the properties panel are nested in this screen's file, so their loaders are
// supplied along with its own.
std::vector<ScreenLoaderPair> SkinLayer::screenLoaders() {
  return {TopCell::ownLoader(), WeaponProCell::ownLoader(), ownLoader()};
}

void SkinLayer::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kScreenName);  // the scene's layer is found by this name
  fitBands();
  if (topCCB_) {
    topCCB_->initTitle(TOPCELL_TITLE_HERO);
    topCCB_->setBackCallback([this] { backCallback(); });
  }
  initWithData();
  addSwipeListener();
}

void SkinLayer::fitBands() {
  UiService* ui = UiService::getInstance();
  ui->nodeScaleAdjustWithWidth(topNode_.get());
  ui->nodeScaleAdjustWithWidth(middleNode_.get());
  ui->nodeScaleAdjust(bgSprite_.get(), false);
  for (engine::Node* band : {leftNode_.get(), rightNode_.get(), arrowNode_.get()})
    ui->nodeScaleAdjust(band, true);
  ui->nodeScaleAdjustWithHeight(heroImageNode_.get());
}

void SkinLayer::addSwipeListener() {
  static_cast<void>(SwipeTracker::listen(
      this, true,
      [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
      [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); },
      [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }));
}

// The order of getAllSkin becomes both the left-to-right order of the cards and the numbering that
// index_ uses.
void SkinLayer::initWithData() {
  skins_ = UserSkinService::getInstance()->getAllSkin();
  layOutCells();
}

// Each card is placed by its index, with the first card's width setting the gap, so the cards are
// expected to be equally wide. If a card cannot be made, the ones already added stay.
void SkinLayer::layOutCells() {
  if (!middleNode_)
    return;
  const int count = static_cast<int>(skins_.size());
  float gap = 0.0f;
  for (int i = 0; i < count; ++i) {
    SkinCell* cell = SkinCell::createInstance();
    if (!cell)
      return;  // logged by createInstance
    const float width = cell->getContentSize().width;
    // The space left over is shared among count + 1 gaps. With a node 1000 wide and four cards of
    // 220, the gap is (1000 - 880) / 5 = 24; the cards stand at 24, 268, 512 and 756, and the last
    // ends at 976, leaving 24.
    if (i == 0)
      gap = (middleNode_->getContentSize().width - count * width) / (count + 1);
    cell->setPosition(engine::Vec2(i * width + (i + 1) * gap, cell->getPositionY()));
    cell->initWithData(static_cast<UserSkin*>(skins_.at(i)));
    // Tags start at 1; checkGuide finds the first card by tag 1.
    cell->setTag(i + 1);
    cell->setClickCallback([this](UserSkin* skin) { clickSkinCell(skin); });
    middleNode_->addChild(cell);
  }
}

// Every entry plays the list timeline, so mode_ returns to the list even if the page was open when
// the screen was left. The delegate is set before the timeline starts because its completion is
// what lifts the click guard.
void SkinLayer::onEnter() {
  CCBLayer::onEnter();
  setClickGuarded(true);
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
  playTimeLine(SKINLAYER_TIMELINE_LIST);
  JniService::onUMPage(true, kPage);
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened (%d skins)", kScreenName, static_cast<int>(skins_.size()));
}

// Undoes onEnter: the animation manager stops reporting to this screen, and the page's end is
// reported under the same name as its start.
void SkinLayer::onExit() {
  CCBLayer::onExit();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
  JniService::onUMPage(false, kPage);
}

// Only the end of the list timeline matters; the page and back timelines end here without effect.
// The guide is checked after the guard is lifted.
void SkinLayer::completedAnimationSequenceNamed(const char* name) {
  if (std::strcmp(name, kTimelines[SKINLAYER_TIMELINE_LIST]) != 0)
    return;
  setClickGuarded(false);
  checkGuide();
}

// An index out of range changes neither the animation nor mode_. Otherwise mode_ changes at once,
// when the timeline starts and not when it ends.
void SkinLayer::playTimeLine(int timeline) {
  if (timeline < SKINLAYER_TIMELINE_LIST || timeline > SKINLAYER_TIMELINE_BACK)
    return;
  mode_ = timeline;
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(kTimelines[timeline]);
}

skin_looks::Stars SkinLayer::stars() const {
  return {starSprite1_.get(), starSprite2_.get(), starSprite3_.get(), starSprite4_.get(),
          starSprite5_.get()};
}

void SkinLayer::setShown(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

// Fills the page but does not touch index_: the arrows at the end are judged by index_, so a
// caller moving to another skin must set it first.
void SkinLayer::setSkinData(UserSkin* skin) {
  if (!skin) {
    checkLRButton();
    return;
  }
  skin_ = skin;
  UserSkinService* skins = UserSkinService::getInstance();
  const int id = skin->getUserSkinId();
  const UserSkinInfo* info = skins->getSkinInfo(id);
  // The name and picture belong to the family, so they are read by its first id, while the grade
  // above uses the full id.
  const UserSkinImageInfo* looks = skins->getSkinImageInfo(skin_looks::firstIdOf(id));
  skin_looks::showArmature(heroImageNode_.get(), id);
  if (ratingSprite_ && info)
    static_cast<void>(ratingSprite_->setTexture(skin_looks::gradePicture(info->getQuality())));
  skin_looks::showStars(stars(), skin->getLevel());
  // The configured name is a key for the language service, not the text to show.
  if (nameLabel_ && looks)
    nameLabel_->setString(LanguageService::getInstance()->getInternationString(looks->getName()));
  setShown(battleSprite_.get(), skins->getUsingSkinId() == id);
  if (propertiesCell_)
    propertiesCell_->initWithData(skin);
  checkLRButton();
}

// With three skins, index 0 shows only the right arrow, 1 shows both and 2 only the left. An empty
// list hides both, since neither 0 > 0 nor 1 < 0 holds.
void SkinLayer::checkLRButton() {
  setShown(leftControl_.get(), index_ > 0);
  setShown(rightControl_.get(), index_ + 1 < static_cast<int>(skins_.size()));
}

// Going back from the page sets the mode to SKINLAYER_TIMELINE_BACK, which is not the page, so the
// next press leaves the screen.
void SkinLayer::backCallback() {
  if (mode_ == SKINLAYER_TIMELINE_PAGE) {
    playTimeLine(SKINLAYER_TIMELINE_BACK);
    if (topCCB_)
      topCCB_->setClickEnable();
    return;
  }
  UserSkinService::getInstance()->setIsBuySkinTipsShow(false);
  SceneManager::getInstance()->popScene();
}
