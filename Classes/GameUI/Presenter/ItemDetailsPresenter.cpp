/*
 * Makes the details panel and fills it in a later, separate call. Between the two the caller holds
 * it only as a plain node, so each show method casts it back to ItemDetails before passing its
 * arguments on.
 */
#include "GameUI/Presenter/ItemDetailsPresenter.h"

#include "GameUI/Layer/Tips/ItemDetails.h"

ItemDetailsPresenter* ItemDetailsPresenter::getInstance() {
  static ItemDetailsPresenter* instance = new ItemDetailsPresenter();
  return instance;
}

engine::Node* ItemDetailsPresenter::makeDetails() {
  return ItemDetails::createInstance();
}

void ItemDetailsPresenter::showGoods(engine::Node* panel, const std::string& iconPath,
                                     const std::string& name, const std::string& description,
                                     int quality, int goodsId) {
  // The cast gives null for a null panel as well as for a node of another class; either way the
  // call does nothing.
  if (auto* details = dynamic_cast<ItemDetails*>(panel))
    details->showDetails(iconPath, name, description, quality, goodsId);
}

void ItemDetailsPresenter::showSkill(engine::Node* panel, int unlocked, int stars,
                                     const std::string& name, const std::string& description) {
  if (auto* details = dynamic_cast<ItemDetails*>(panel))
    details->showSkill(unlocked, stars, name, description);
}

void ItemDetailsPresenter::showColorDesc(engine::Node* panel, const std::string& text) {
  if (auto* details = dynamic_cast<ItemDetails*>(panel))
    details->showColorDesc(text);
}
