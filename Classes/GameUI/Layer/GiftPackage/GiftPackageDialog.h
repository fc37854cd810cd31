// The stand-in of the gift-pack carousel: a dialog that shows its class name, its analytics
// event id, what it was filled with and "not built yet", closed by its button or a tap outside
// its panel, which runs its close callback (`UnbuiltDialog`).
//
// Owned through reference counting (autoreleased by `createInstance`); the scene it is added to
// holds it. GL thread only.
#pragma once

#include "GameUI/Layer/Unbuilt/UnbuiltDialog.h"

class GiftPackageDialog : public UnbuiltDialog {
 public:
  CREATE_FUNC(GiftPackageDialog)
  [[nodiscard]] static GiftPackageDialog* createInstance();

  int getEventId() const { return eventId_; }
  // The analytics event id of the opening.
  void setEventId(int eventId);
  // Fills it with every pack on sale.
  void initPackage();

 protected:
  GiftPackageDialog() = default;

 private:
  void showState();

  int eventId_ = 0;
  bool filled_ = false;
};
