/*
 * Shows the gift offer of one chapter and sends the player on to that chapter's share card. The
 * opener calls `initWithInfo`, which fixes the chapter and gift bag, before the dialog enters the
 * scene, since `onEnter` logs both. Close and share pass through one click guard; the card's
 * callback releases it and then closes the dialog by the ordinary close path.
 */
#include "GameUI/Layer/Share/GiftShareDialog.h"

#include <string>

#include "Dao/AnalyticsVocabulary.h"
#include "GameUI/Layer/Share/ShareChapterLayer.h"
#include "Service/Game/JniService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"

namespace {

const int kOfferShownEvent = analytics_event::kGiftPacks[3];

}  // namespace

const GiftShareDialog::Members& GiftShareDialog::members() {
  using D = GiftShareDialog;
  static const Members table = {
      {"titleSprite", &D::titleSprite_},   {"pictureSprite", &D::pictureSprite_},
      {"modeSprite", &D::modeSprite_},     {"closeControl", &D::closeControl_},
      {"shareControl", &D::shareControl_}, {"propCCB1", &D::propCCB1_},
      {"propCCB2", &D::propCCB2_},         {"propCCB3", &D::propCCB3_},
      {"closeNode", &D::closeNode_}};
  return table;
}

const GiftShareDialog::Selectors& GiftShareDialog::selectors() {
  static const Selectors table = {{"onClose", &GiftShareDialog::onClose},
                                  {"onShare", &GiftShareDialog::onShare}};
  return table;
}

// The reward cell's loader is listed with the dialog's own because the screen file embeds those
// cells.
std::vector<ScreenLoaderPair> GiftShareDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

// The comparison is strict, so the base itself counts as a normal chapter: with hell chapters
// passed as n + 2000, chapter 5 gives 11 and 2005 gives 12.
int GiftShareDialog::modeImageOf(int chapter) {
  return chapter > ShareChapterLayer::kHellBase ? kHellModeImage : kModeImage;
}

void GiftShareDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setName(kOverlayName);
  for (EveryDayRewardCell* cell : {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()}) {
    if (cell)
      cell->setSwallow(true);
  }
}

void GiftShareDialog::initWithInfo(int chapter) {
  chapter_ = chapter;
  giftBagId_ = ShareChapterLayer::giftBagOf(chapter);
  const std::string image = LanguageService::getInstance()->returnLanguageImage(
      "ui/Text_CH/Gift_Text_" + std::to_string(modeImageOf(chapter)) + ".png");
  // An unreadable image is only logged; the goods are still filled in and the offer is still
  // reported.
  if (modeSprite_ && !modeSprite_->setTexture(image))
    LOG_WARNING("the chapter gift's mode image %s cannot be read", image.c_str());
  ShareChapterLayer::showGiftGoods(giftBagId_, {propCCB1_.get(), propCCB2_.get(), propCCB3_.get()});
  JniService::onEventOneByOne(kOfferShownEvent, "giftBagId", std::to_string(giftBagId_), "", "");
}

void GiftShareDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  if (engine::CCBAnimationManager* timelines = getCCBAnimationManager())
    timelines->runAnimationsForSequenceNamed("TL1");
  // The trace line the host's tours follow screens by.
  engine::log("screen: %s opened for chapter %d, gift bag %d", kOverlayName, chapter_, giftBagId_);
}

void GiftShareDialog::onExit() {
  hide();
  DialogLayer::onExit();
}

void GiftShareDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  removeSelf();
}

void GiftShareDialog::onShare(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  if (!beginClick())
    return;
  ShareChapterLayer* card = ShareChapterLayer::createInstance();
  if (!card) {
    // Without a card no callback will release the guard, so it is released here; otherwise both
    // buttons would stay dead.
    setClickGuarded(false);
    return;  // logged by createInstance
  }
  card->initWithData(chapter_);
  const engine::RefPtr<GiftShareDialog> self(this);
  card->setShareCallback([self] {
    // `onClose` starts with `beginClick`, which would refuse while the guard of the share press is
    // still set, so the guard is cleared first.
    self->setClickGuarded(false);
    self->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  });
  SceneManager::getInstance()->addNodeToScene(ShareChapterLayer::kClassName, card,
                                              engine::Vec2(0, 0));
}
