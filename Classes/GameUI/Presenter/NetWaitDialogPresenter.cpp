/*
 * Turns the request layer's wait and error calls into the loading spinner and the toast. It keeps
 * no state of its own.
 */
#include "GameUI/Presenter/NetWaitDialogPresenter.h"

#include "GameUI/Layer/Tips/LoadingNetDialog.h"
#include "GameUI/Presenter/ToastPresenter.h"

NetWaitDialogPresenter* NetWaitDialogPresenter::getInstance() {
  static NetWaitDialogPresenter* instance = new NetWaitDialogPresenter();
  return instance;
}

void NetWaitDialogPresenter::showWait(float seconds) {
  // A spinner left from an earlier wait is hidden first, so the new wait is shown with its own
  // seconds.
  LoadingNetDialog::hideLoading();
  // The instance answered is the spinner's; nothing here needs it.
  static_cast<void>(LoadingNetDialog::showLoading(seconds, nullptr));
}

void NetWaitDialogPresenter::hideWait() {
  LoadingNetDialog::hideLoading();
}

void NetWaitDialogPresenter::showError(const std::string& text) {
  ToastPresenter::getInstance()->presentMessage(text);
}
