/*
 * Passes each message to the shared PopUpDialog; when there is no instance, the message is dropped
 * silently.
 */
#include "GameUI/Presenter/ToastPresenter.h"

#include "GameUI/Layer/Tips/PopUpDialog.h"

ToastPresenter* ToastPresenter::getInstance() {
  static ToastPresenter* instance = new ToastPresenter();
  return instance;
}

void ToastPresenter::presentMessage(const std::string& text) {
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(text);
}
