/*
 * Makes gift dialogs by name and fills them with fixed rows; each helper hands back null when the
 * dialog could not be made, which `open` turns into false.
 */
#include "GiftScreens.h"

#include <string>

#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"
#include "GameUI/Layer/GiftPackage/GiftagainDialog.h"
#include "GameUI/Layer/GiftPackage/NewbieGiftDialog.h"

namespace gift_screens {

namespace {

constexpr int kTimedPack = 13;
constexpr int kFreeNewbieRow = 4001;
constexpr int kPaidNewbieRow = 4002;

[[nodiscard]] GiftPackageDialog* timedPack() {
  GiftPackageDialog* carousel = GiftPackageDialog::createInstance();
  if (carousel)
    carousel->initPackage(kTimedPack, 1);
  return carousel;
}

[[nodiscard]] NewbieGiftDialog* newbieGift(int row) {
  NewbieGiftDialog* gift = NewbieGiftDialog::createInstance();
  if (gift)
    gift->initWithInfo(row);
  return gift;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "GiftPackageTimed" || name == "GiftagainDialog" || name == "NewbieGiftFree" ||
         name == "NewbieGiftPaid";
}

// Names other than the three tested here end in the timed pack, so `knows` has to be asked first.
bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  if (name == "NewbieGiftFree" || name == "NewbieGiftPaid") {
    *shown = newbieGift(name == "NewbieGiftFree" ? kFreeNewbieRow : kPaidNewbieRow);
  } else if (name == "GiftagainDialog") {
    GiftagainDialog* again = GiftagainDialog::createInstance();
    // The callback does nothing, as no gift pack is made here for the confirmation to close.
    if (again)
      again->show([] {});
    *shown = again;
  } else {
    *shown = timedPack();
  }
  return *shown != nullptr;
}

}  // namespace gift_screens
