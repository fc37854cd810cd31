#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"

#include <string>

GiftPackageDialog* GiftPackageDialog::createInstance() {
  return make<GiftPackageDialog>("GiftPackageDialog", "");
}

void GiftPackageDialog::setEventId(int eventId) {
  eventId_ = eventId;
  showState();
}

void GiftPackageDialog::initPackage() {
  filled_ = true;
  showState();
}

void GiftPackageDialog::showState() {
  showArguments("event " + std::to_string(eventId_) + (filled_ ? ", every pack on sale" : ""));
}
