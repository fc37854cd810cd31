/*
 * Shows gift packs as pages of a sliding carousel, or one pack alone with sliding switched off.
 * After createInstance has loaded the screen, one of the init methods adds pages through
 * addPackage, and onEnter then sets the arrows and reports the pack in view. giftIds_ runs
 * parallel to the pages of pageControl_, so adding, refilling or removing a page has to change
 * both at the same index. currentIndex_ follows the page callbacks and selects the id to report.
 * Closing may first ask for confirmation, and during a gun trial it also ends the trial and lets
 * the battle go on.
 */
#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Dao/PayInfoDao.h"
#include "Dao/SwitchsDao.h"
#include "GameUI/Layer/GiftPackage/GiftagainDialog.h"
#include "GameUI/Layer/GiftPackage/OnePackage.h"
#include "GameUI/Layer/GiftPackage/ValuePackage.h"
#include "GameUI/Layer/Tips/PublicDialog.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniService.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneFactory.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

// The layout that loads the "_black" screen file and puts a prompt in front of some ways of
// closing.
constexpr int kBlackLayout = 1;
// The layout that puts pay type 3 ahead of 1 and 2 in the carousel.
constexpr int kSkinFirstLayout = 2;
constexpr int kSingleSwitch = 6;
constexpr int kFirstGuide = 1;
// Added to the title's width to size the strip behind it; see showTitle.
constexpr float kTitleMargin = 400.0f;
// The notification on which an open carousel removes itself.
constexpr const char* kReorderUpdate = "reorder_update";

int layout() {
  return UiService::getInstance()->getGiftPackageType();
}

void playButton() {
  SoundService::getInstance()->playEffect("zy_button", false);
}

// The pack types whose closing is questioned once more in the black layout; both ends of the range
// count.
[[nodiscard]] bool isConfirmedType(int packType) {
  return packType >= GIFTPACKAGE_TIMED_FIRST && packType <= GIFTPACKAGE_TIMED_LAST;
}

}  // namespace

const GiftPackageDialog::Members& GiftPackageDialog::members() {
  static const Members table = {{"detailsLayer", &GiftPackageDialog::detailsLayer_},
                                {"titleSprite", &GiftPackageDialog::titleSprite_},
                                {"bottomSprite", &GiftPackageDialog::bottomSprite_},
                                {"leftControl", &GiftPackageDialog::leftControl_},
                                {"rightControl", &GiftPackageDialog::rightControl_},
                                {"closeNode", &GiftPackageDialog::closeNode_}};
  return table;
}

const GiftPackageDialog::Selectors& GiftPackageDialog::selectors() {
  static const Selectors table = {{"onLeft", &GiftPackageDialog::onLeft},
                                  {"onRight", &GiftPackageDialog::onRight},
                                  {"onClose", &GiftPackageDialog::onClose}};
  return table;
}

// The file name depends on the layout, so it is put together at run time. The cast gives null both
// for a null layer and for a layer of another class, so one test covers either failure.
GiftPackageDialog* GiftPackageDialog::createInstance() {
  const std::string file = std::string(kFileName) + (layout() == kBlackLayout ? "_black" : "");
  auto* dialog =
      dynamic_cast<GiftPackageDialog*>(SceneFactory::getLayer(file.c_str(), {ownLoader()}));
  if (!dialog) {
    LOG_NOTE("the gift-pack carousel could not be read from %s", file.c_str());
    return nullptr;
  }
  dialog->setName(kOverlayName);
  return dialog;
}

GiftPackageDialog::~GiftPackageDialog() {
  UiService::getInstance()->forgetShowNodeIfGone();
  // Only a carousel that was shown ends a tutorial step; one made and dropped unshown does not.
  GuideService* guide = GuideService::getInstance();
  if (entered_ && guide->isGuiding(kFirstGuide, -1))
    guide->nextGuide(0.0f);
}

void GiftPackageDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  pageControl_ = CCPageControl::make();
  if (!pageControl_ || !detailsLayer_)
    return;
  pageControl_->setVertical(false);
  pageControl_->setPageSpacing(0);
  const std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
  // at() demands that getSmallScreenScale returns at least two values.
  pageControl_->setContentSize(detailsLayer_->getContentSize(), small.at(0), small.at(1));
  // Registers this object for the page control's reports, which arrive in onPagePositionChanged
  // and onPageChanged.
  pageControl_->setCallback(this, nullptr);
  detailsLayer_->addChild(pageControl_.get());
}

// Prepares a page completely before it joins the carousel. A null page is ignored, so callers can
// pass on the result of a createInstance untested. The purchase callback decides what follows a
// buy: removePage keeps the carousel open for the other packs, while closeDialog ends it.
void GiftPackageDialog::addPackage(PackageBase* page, const std::string& titlePath, int zOrder,
                                   AfterBuy after) {
  if (!page || !pageControl_)
    return;
  if (after == AfterBuy::kRemovePage)
    page->setBuyCallback([this](PackageBase* bought) { removePage(bought); });
  else
    page->setBuyCallback([this](PackageBase* bought) { closeDialog(bought); });
  page->setTitlePath(titlePath);
  page->setRootNode(getChildByTag(kPanelTag));
  page->setEventId(eventId_);
  page->setLocalZOrder(zOrder);
  pageControl_->addPage(page);
  // Appended in step with addPage to keep the ids parallel to the pages. The page must already
  // carry its offer, because the gift id is read from it here.
  giftIds_.push_back(page->getTriggerGiftBagInfo()->getGiftId());
  // Only the first page added sets the opening title; later pages keep theirs for onPageChanged.
  if (titlePath_.empty())
    titlePath_ = titlePath;
}

// Adds nothing unless the type has both a pay entry and a current offer, so the carousel can hold
// fewer pages than there are types.
void GiftPackageDialog::addValuePack(int packType, int zOrder) {
  PayInfoDao* pays = PayInfoDao::getInstance();
  PayInfo* pay = pays->getPayInfo(packType);
  TriggerGiftBagInfo* offer = pays->isShowGiftByWeapon(packType);
  if (pay && offer)
    addPackage(ValuePackage::createInstance(offer, packType), pay->getPayMark(), zOrder,
               AfterBuy::kRemovePage);
}

// The caller decides onSale, as the condition differs by pack. An offer with the id -1 is treated
// like a missing one.
void GiftPackageDialog::addOnePack(int packType, int zOrder, bool onSale) {
  PayInfoDao* pays = PayInfoDao::getInstance();
  PayInfo* pay = pays->getPayInfo(packType);
  if (!pay || !onSale)
    return;
  TriggerGiftBagInfo* offer = pays->findTriggerGiftBagInfoById(pay->getGiftId());
  if (offer && offer->getId() != -1)
    addPackage(OnePackage::createInstance(offer, packType), pay->getPayMark(), zOrder,
               AfterBuy::kRemovePage);
}

// Fills the carousel with the packs on sale. The z-order falls from page to page: the value packs
// take 1000, 999 and 998 in the chosen order, and a skipped pack still uses up its number, which
// keeps them all above the 996 and 990 of the single packs.
void GiftPackageDialog::initPackage() {
  const std::vector<int> order =
      layout() == kSkinFirstLayout ? std::vector<int>{3, 1, 2} : std::vector<int>{1, 2, 3};
  // Cleared so that addPackage takes the title of the first page added in this run.
  titlePath_.clear();
  int zOrder = 1000;
  for (const int packType : order) addValuePack(packType, zOrder--);
  PayInfoDao* pays = PayInfoDao::getInstance();
  // The returned pointer serves as the flag: null means not on sale.
  addOnePack(GIFTPACKAGE_SINGLE_WEAPON, 996, pays->isShowGiftByWeapon(GIFTPACKAGE_SINGLE_WEAPON));
  // Offered only while the switch is on and the pack has not been paid for yet.
  addOnePack(GIFTPACKAGE_SINGLE, 990,
             SwitchsDao::getInstance()->getSwitchValueById(kSingleSwitch) != 0 &&
                 pays->getPayNum(GIFTPACKAGE_SINGLE) == 0);
  // If no page was added the path is empty, and showTitle keeps the picture that is there.
  showTitle(titlePath_);
}

// Shows one pack by itself, so sliding is disabled and a purchase closes the dialog. The title is
// set before the offer is looked up; without an offer page stays null and addPackage adds nothing.
void GiftPackageDialog::initPackage(int packType, int second) {
  if (pageControl_)
    pageControl_->setEnable(false);
  PayInfoDao* pays = PayInfoDao::getInstance();
  PayInfo* pay = pays->getPayInfoByIdAndWeapon(packType, second);
  if (!pay) {
    LOG_NOTE("no gift pack of pay type %d and type %d is on sale", packType, second);
    return;
  }
  showTitle(pay->getPayMark());
  PackageBase* page = nullptr;
  // Types from weapon to skin take whatever offer is current for the type, while the others use
  // the fixed gift id of their pay entry, where the id -1 again means no offer.
  if (packType >= GIFTPACKAGE_WEAPON && packType <= GIFTPACKAGE_SKIN) {
    if (TriggerGiftBagInfo* offer = pays->isShowGiftByWeapon(packType))
      page = ValuePackage::createInstance(offer, packType);
  } else if (TriggerGiftBagInfo* offer = pays->findTriggerGiftBagInfoById(pay->getGiftId());
             offer && offer->getId() != -1) {
    page = OnePackage::createInstance(offer, packType);
  }
  addPackage(page, pay->getPayMark(), 0, AfterBuy::kClose);
}

// The offer comes from the caller, and only the title is taken from the weapon pack's pay entry.
// Without that entry the title is empty and the picture stays as it was.
void GiftPackageDialog::initTryPackage(TriggerGiftBagInfo* offer) {
  if (pageControl_)
    pageControl_->setEnable(false);
  PayInfo* pay = PayInfoDao::getInstance()->getPayInfoByIdAndWeapon(GIFTPACKAGE_WEAPON, 0);
  const std::string title = pay ? pay->getPayMark() : "";
  showTitle(title);
  if (offer)
    addPackage(ValuePackage::createInstance(offer, GIFTPACKAGE_WEAPON), title, 0, AfterBuy::kClose);
}

void GiftPackageDialog::setToWingmanGetTitle() {
  PackageBase* page = currentPage();
  // The static_cast relies on a page of the wingman type being a ValuePackage; a page class of
  // another kind must not report that type.
  if (page && page->getPackageType() == GIFTPACKAGE_WINGMAN)
    static_cast<ValuePackage*>(page)->setToWingmanGetTitle();
}

PackageBase* GiftPackageDialog::currentPage() const {
  if (!pageControl_ || pageControl_->getPageCount() == 0)
    return nullptr;
  return dynamic_cast<PackageBase*>(pageControl_->getPageByIndex(pageControl_->getBestIndex()));
}

// The texture changes first because the strip's width is measured from the title: a title 300 wide
// gives a strip of 700. An empty path skips the picture but still sizes the strip.
void GiftPackageDialog::showTitle(const std::string& path) {
  if (!titleSprite_)
    return;
  if (!path.empty())
    titleSprite_->setTexture(LanguageService::getInstance()->returnLanguageImage(path));
  if (bottomSprite_) {
    const float height = std::floor(bottomSprite_->getPreferredSize().height);
    bottomSprite_->setPreferredSize(
        engine::Size(titleSprite_->getContentSize().width + kTitleMargin, height));
  }
}

// Sends the gift id of the page in view, once under the common event and once more under the
// opener's own event if that is not 0. An index outside giftIds_, as in an empty carousel, sends
// nothing.
void GiftPackageDialog::reportCurrent() {
  if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(giftIds_.size()))
    return;
  const std::string id = std::to_string(giftIds_[currentIndex_]);
  JniService::onEventOneByOne(kPageShownEvent, "giftBagId", id, "", "");
  if (eventId_ != 0)
    JniService::onEventOneByOne(eventId_, "giftBagId", id, "", "");
}

void GiftPackageDialog::checkArrow() {
  if (!leftControl_ || !rightControl_)
    return;
  const int count = pageControl_ ? pageControl_->getPageCount() : 0;
  if (count <= 1) {
    leftControl_->setVisible(false);
    rightControl_->setVisible(false);
    return;
  }
  // With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left one.
  const int best = pageControl_->getBestIndex();
  leftControl_->setVisible(best != 0);
  rightControl_->setVisible(best != count - 1);
}

// The range test lets onLeft and onRight ask for a neighbour blindly: -1 from the first page, or 3
// in a carousel of three, does nothing.
void GiftPackageDialog::slideTo(int index) {
  if (!pageControl_ || index < 0 || index >= pageControl_->getPageCount())
    return;
  pageControl_->gotoPage(index, true, kSlideSeconds);
  checkArrow();
}

void GiftPackageDialog::onLeft(engine::Ref*, engine::Control::EventType) {
  if (pageControl_)
    slideTo(pageControl_->getBestIndex() - 1);
}

void GiftPackageDialog::onRight(engine::Ref*, engine::Control::EventType) {
  if (pageControl_)
    slideTo(pageControl_->getBestIndex() + 1);
}

// Acts only when the nearest page differs from currentIndex_, so repeated position reports over
// the same page do not send its event again. The title is left to onPageChanged.
void GiftPackageDialog::onPagePositionChanged(CCPageControl* control, engine::Node*, float, void*) {
  const int best = control->getBestIndex();
  if (best < 0 || best == currentIndex_)
    return;
  currentIndex_ = best;
  checkArrow();
  reportCurrent();
}

void GiftPackageDialog::onPageChanged(CCPageControl* control, int index, void*) {
  if (auto* page = dynamic_cast<PackageBase*>(control->getPageByIndex(index)))
    showTitle(page->getTitlePath());
  currentIndex_ = index;
  checkArrow();
}

// Follows a purchase: either refills the page with the next offer or takes it out and brings
// index, arrows and title back in line.
void GiftPackageDialog::removePage(PackageBase* page) {
  const int packType = page->getPackageType();
  const auto& pages = pageControl_->getPage();
  const auto found = std::find(pages.begin(), pages.end(), page);
  // The position has to be found while the page is still in the list, as it is also the index into
  // giftIds_.
  const int index = found == pages.end() ? currentIndex_ : static_cast<int>(found - pages.begin());
  auto* value = dynamic_cast<ValuePackage*>(page);
  // A value pack marked to check for a successor is refilled in place, so the page count and
  // arrows stay as they are and only the id changes. If no further offer is found, the code goes
  // on to remove the page.
  if (value && page->getTriggerGiftBagInfo()->getCheckNext() != 0) {
    if (TriggerGiftBagInfo* next = PayInfoDao::getInstance()->isShowGiftByWeapon(packType)) {
      value->initWithInfo(packType, next);
      if (index < static_cast<int>(giftIds_.size()))
        giftIds_[index] = next->getGiftId();
      reportCurrent();
      return;
    }
  }
  // removeSelf further down may drop the last other reference to this carousel, so this one keeps
  // it alive until the method returns.
  const engine::RefPtr<GiftPackageDialog> keep(this);
  pageControl_->removePage(page);
  if (index < static_cast<int>(giftIds_.size()))
    giftIds_.erase(giftIds_.begin() + index);
  checkArrow();
  const int count = pageControl_->getPageCount();
  if (count == 0) {
    engine::NotificationCenter::getInstance()->postNotification("update_gift_button");
    removeSelf();
    return;
  }
  // Buying the last of three pages leaves a count of 2, so an index of 2 moves back to 1 and the
  // carousel slides there.
  if (currentIndex_ > count - 1) {
    currentIndex_ = count - 1;
    pageControl_->gotoPage(currentIndex_, true, kSlideSeconds);
  }
  if (PackageBase* shown = currentPage())
    showTitle(shown->getTitlePath());
  reportCurrent();
}

void GiftPackageDialog::closeDialog(PackageBase*) {
  GameService* game = GameService::getInstance();
  if (game->getTryGunId() > 0) {
    game->setPause(false, true);
    // Flipping the sign, for example 7 to -7, keeps the gun's number but makes the tests for a
    // value above 0 see no running trial.
    game->setTryGunId(-game->getTryGunId());
  }
  removeSelf();
}

// Ends the trial on the player's role, if there is one, and sets the id to -1 so that later closes
// skip the trial branch. Resuming the battle is left to the caller.
void GiftPackageDialog::endTrial() {
  GameService* game = GameService::getInstance();
  if (auto* role = dynamic_cast<UserRole*>(game->getUserRole()))
    role->tryEnd();
  game->setTryGunId(-1);
}

void GiftPackageDialog::onClose(engine::Ref*, engine::Control::EventType) {
  playButton();
  // Ignores further taps until a prompt's callback lifts the guard again.
  if (isClickGuarded())
    return;
  setClickGuarded(true);
  // Counted references, because the prompt callbacks below copy them and may run after this method
  // has returned.
  const engine::RefPtr<PackageBase> page(currentPage());
  const engine::RefPtr<GiftPackageDialog> self(this);
  if (layout() == kBlackLayout && page && isConfirmedType(page->getPackageType())) {
    // The page pauses while the question is open. Both answers lift the guard; continuing resumes
    // the page, and confirming starts the purchase from it.
    page->pausePage();
    if (GiftagainDialog* again = GiftagainDialog::createInstance()) {
      again->setContinueCallback([self, page] {
        self->setClickGuarded(false);
        page->resumePage();
      });
      again->show([self, page] {
        self->setClickGuarded(false);
        page->buyFromConfirmation();
      });
      SceneManager::getInstance()->addNodeToScene(GiftagainDialog::kOverlayName, again,
                                                  engine::Vec2(0, 0));
    }
    return;
  }
  if (GameService::getInstance()->getTryGunId() > 0) {
    // The prompt belongs to the black layout only. In other layouts, or when it cannot be made,
    // the trial ends and the battle resumes at once.
    PublicDialog* prompt = layout() == kBlackLayout ? PublicDialog::createInstance() : nullptr;
    if (!prompt) {
      GameService::getInstance()->setPause(false, true);
      endTrial();
      removeSelf();
      return;
    }
    // The prompt and the carousel take every touch, so the battle stays stopped under them and
    // resumes when the carousel leaves, whichever way the prompt is answered.
    endTrial();
    resumeBattleOnExit_ = true;
    prompt->setResumesBattle(false);
    prompt->showGoto(EM_PUBLICDIALOG_TYPE_TRY_GUN, nullptr, [self] { self->removeSelf(); });
    // Closing the prompt leaves the carousel open and usable. The trial id is already -1 by then,
    // so the next close does not ask about the trial again.
    prompt->setCloseCallback([self] { self->setClickGuarded(false); });
    SceneManager::getInstance()->addNodeToScene(PublicDialog::kOverlayName, prompt,
                                                engine::Vec2(0, 0));
    return;
  }
  removeSelf();
  UiService::getInstance()->showAfterLayer();
}

void GiftPackageDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  // Read by the destructor to tell a shown carousel from one that was dropped unshown.
  entered_ = true;
  engine::log("gifts: the gift packs show %d pages (event %d)",
              pageControl_ ? pageControl_->getPageCount() : 0, eventId_);
  checkArrow();
  if (pageControl_) {
    for (engine::Node* node : pageControl_->getPage()) {
      if (auto* page = dynamic_cast<PackageBase*>(node))
        page->addArrow();
    }
  }
  reportCurrent();
  // The observer holds a bare this, so onExit has to remove it under the same name before the
  // carousel can go away.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { removeSelf(); }, kReorderUpdate, nullptr);
}

void GiftPackageDialog::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kReorderUpdate);
  // The flag is cleared before the battle resumes, so one trial prompt leads to a single resume
  // even if the carousel leaves a scene again.
  if (resumeBattleOnExit_) {
    resumeBattleOnExit_ = false;
    GameService::getInstance()->setPause(false, true);
  }
  DialogLayer::onExit();
}
