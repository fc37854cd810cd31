/*
 * Passes news straight on, dropping it while no presenter is registered.
 */
#include "Dao/NewsPresenter.h"

void NewsPresenter::announce(int kind, int value) {
  if (NewsPresenter* presenter = registered())
    presenter->presentNews(kind, value);
}
