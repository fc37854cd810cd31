/*
 * Builds gift packs and puts them over the running scene, and afterwards decides what becomes of
 * the dialog beneath. `hideDialog` only notes that dialog in `toCover_`; the next opening call
 * consumes the note through `coverOrForget`, which hides the dialog if a pack opened and otherwise
 * clears the follow-ups kept in `UiService`. So `hideDialog` has to come before the opening it
 * belongs to. `reenterDialog` undoes the hiding, and `openScreen` works independently of this
 * state.
 */
#include "GameUI/Presenter/AfterGiftScreens.h"

#include <utility>

#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"
#include "GameUI/Layer/GiftPackage/NewbieGiftDialog.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstTab = 1;
constexpr int kNoReplace = 0;

// The preparation screen of an after-goto kind (4 to 8 give kinds 1 to 5).
ReadyLayer* preparation(EM_AFTER_GOTO_LAYER screen, int costDiamond) {
  // Relies on both enumerations running in the same order without gaps: after-goto kind 6 gives 6
  // - 4 + 1 = preparation kind 3.
  ReadyLayer* ready = ReadyLayer::createInstance(screen - AFTER_GOTO_READY_1 + READYLAYER_STORY);
  if (ready)
    ready->setCostDiamond(costDiamond);
  return ready;
}

// The diamond cost reaches only the preparation screens. Kinds without a case, `AFTER_GOTO_NONE`
// among them, give null, which `openScreen` logs instead of pushing.
engine::Layer* make(EM_AFTER_GOTO_LAYER screen, int costDiamond) {
  switch (screen) {
    case AFTER_GOTO_WEAPON:
      return WeaponLayer::createInstance(kFirstTab, kNoReplace);
    case AFTER_GOTO_SKIN:
      return SkinLayer::createInstance();
    case AFTER_GOTO_TREASURE:
      return TreasureLayer::createInstance(kFirstTab);
    case AFTER_GOTO_READY_1:
    case AFTER_GOTO_READY_2:
    case AFTER_GOTO_READY_3:
    case AFTER_GOTO_READY_4:
    case AFTER_GOTO_READY_5:
      return preparation(screen, costDiamond);
    default:
      return nullptr;
  }
}

// Whether the one-offer carousel has its offer: one not on sale opens nothing, so that the
// screen that asked goes on as without an offer rather than under an empty frame.
[[nodiscard]] bool hasPages(GiftPackageDialog* carousel) {
  // Meaningful only after `initPackage` or `initTryPackage` has run. A carousel without a page
  // control counts as having no pages.
  if (carousel->getPageControl() && carousel->getPageControl()->getPageCount() > 0)
    return true;
  engine::log("gifts: the offer asked for is not on sale; no gift pack opens");
  return false;
}

}  // namespace

AfterGiftScreens* AfterGiftScreens::getInstance() {
  static AfterGiftScreens* instance = new AfterGiftScreens();
  return instance;
}

engine::Node* AfterGiftScreens::openGiftDialog(const GiftDialogRequest& request) {
  // Any dialog name other than the newbie gift's falls through to the carousel.
  engine::Node* dialog = request.dialog == NewbieGiftDialog::kOverlayName ? openNewbieGift(request)
                                                                          : openPackage(request);
  // Runs for a null dialog too, since a failed opening must also empty `toCover_` and clear the
  // follow-ups.
  coverOrForget(dialog);
  return dialog;
}

void AfterGiftScreens::coverOrForget(engine::Node* pack) {
  // Taken out of the member before any branch, so a failed opening leaves no old dialog for the
  // next pack to hide. The local reference keeps the dialog alive while it is being hidden.
  const engine::RefPtr<engine::Node> covered = std::move(toCover_);
  toCover_.reset();
  if (!pack) {
    forgetAfterScreens();
    return;
  }
  if (!covered)
    return;
  // A `DialogLayer` goes through its own `hide`, other nodes only lose visibility. `reenterDialog`
  // makes the same distinction, so the two must change together.
  if (auto* dialog = dynamic_cast<DialogLayer*>(covered.get()))
    dialog->hide();
  else
    covered->setVisible(false);
}

engine::Node* AfterGiftScreens::openPackage(const GiftDialogRequest& request) {
  GiftPackageDialog* carousel = GiftPackageDialog::createInstance();
  if (!carousel)
    return nullptr;
  carousel->setEventId(request.eventId);
  carousel->initPackage(request.kind, request.id);
  // Checked before the carousel joins the scene, so a pack without pages is never seen; null makes
  // `openGiftDialog` forget the follow-ups.
  if (!hasPages(carousel))
    return nullptr;
  if (request.wingmanTitle)
    carousel->setToWingmanGetTitle();
  SceneManager::getInstance()->addNodeToScene(GiftPackageDialog::kOverlayName, carousel,
                                              engine::Vec2(0, 0));
  return carousel;
}

engine::Node* AfterGiftScreens::openNewbieGift(const GiftDialogRequest& request) {
  NewbieGiftDialog* gift = NewbieGiftDialog::createInstance();
  // The newbie gift has no page check: only a failed creation counts as not opened.
  if (!gift)
    return nullptr;
  gift->initWithInfo(request.id);
  SceneManager::getInstance()->addNodeToScene(NewbieGiftDialog::kOverlayName, gift,
                                              engine::Vec2(0, 0));
  return gift;
}

// Does not pass through `openGiftDialog`, so each way out calls `coverOrForget` itself, exactly
// once. A new early return needs that call as well, or `toCover_` would linger until the next
// pack.
engine::Node* AfterGiftScreens::openTryGiftDialog(TriggerGiftBagInfo* offer, int eventId) {
  GiftPackageDialog* carousel = GiftPackageDialog::createInstance();
  if (!carousel) {
    coverOrForget(nullptr);
    return nullptr;
  }
  carousel->setEventId(eventId);
  carousel->initTryPackage(offer);
  if (!hasPages(carousel)) {
    coverOrForget(nullptr);
    return nullptr;
  }
  SceneManager::getInstance()->addNodeToScene(GiftPackageDialog::kOverlayName, carousel,
                                              engine::Vec2(0, 0));
  coverOrForget(carousel);
  return carousel;
}

void AfterGiftScreens::forgetAfterScreens() {
  UiService* ui = UiService::getInstance();
  ui->setCloseAndGotoLayer(AFTER_GOTO_NONE);
  ui->setCloseAndShowNode(nullptr);
}

void AfterGiftScreens::hideDialog(engine::Node* dialog) {
  // Hidden once the pack it is to be covered by has opened (`coverOrForget`).
  toCover_ = dialog;
}

void AfterGiftScreens::reenterDialog(engine::Node* dialog) {
  // Shown again as it was before the pack covered it; a dialog that left the scene meanwhile
  // stays away.
  if (!dialog->isRunning())
    return;
  // Mirrors the cast in `coverOrForget`, so what `hide` took away is brought back by `show`.
  if (auto* covered = dynamic_cast<DialogLayer*>(dialog))
    covered->show();
  else
    dialog->setVisible(true);
}

void AfterGiftScreens::openScreen(EM_AFTER_GOTO_LAYER screen, int costDiamond) {
  engine::Layer* layer = make(screen, costDiamond);
  if (!layer) {
    LOG_WARNING("the screen of after-goto kind %d could not be made", static_cast<int>(screen));
    return;
  }
  SceneManager::getInstance()->pushScene(layer);
}
