/*
 * Lets rules send a message without checking for a presenter.
 */
#include "Dao/MessagePresenter.h"

void MessagePresenter::show(const std::string& text) {
  if (MessagePresenter* presenter = registered())
    presenter->presentMessage(text);
}
