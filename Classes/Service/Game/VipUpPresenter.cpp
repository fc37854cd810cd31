/*
 * Looks the presenter up anew at each call and keeps no pointer.
 */
#include "Service/Game/VipUpPresenter.h"

void VipUpPresenter::show() {
  if (VipUpPresenter* presenter = registered())
    presenter->presentVipUp();
}
