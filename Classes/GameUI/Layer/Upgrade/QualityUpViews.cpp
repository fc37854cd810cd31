/*
 * Small free functions that the quality-up dialogs call to fill their cost labels and to open the
 * places their links lead to. They keep no state: each call looks up the singleton it needs, and
 * the node setters skip a null node, so a screen file that lacks a label or button still works.
 */
#include "GameUI/Layer/Upgrade/QualityUpViews.h"

#include <utility>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/BattleResult/PriceCharge.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace {

void setNumber(engine::Label* label, int value) {
  if (label)
    label->setString(std::to_string(value));
}

}  // namespace

namespace quality_up_views {

void setShown(engine::Node* node, bool visible) {
  if (node)
    node->setVisible(visible);
}

void showCost(const QualityStep::Cost& cost, engine::Label* held, engine::Label* needed,
              engine::ControlButton* button, int priceTag) {
  setNumber(held, cost.held);
  setNumber(needed, cost.needed);
  // The held and needed counts are written even when there is no button.
  if (!button)
    return;
  button->setVisible(true);
  // A missing child, or one that is not a label, casts to null and setNumber skips it.
  setNumber(dynamic_cast<engine::Label*>(button->getChildByTag(priceTag)), cost.price);
}

void toast(const std::string& text) {
  if (PopUpDialog* popUp = PopUpDialog::getInstance())
    popUp->showMessage(text);
}

void openDiamondMall() {
  if (PriceCharge::diamondMallOffered())
    static_cast<void>(MallDialog::showMallDialog(MALL_DIAMOND, nullptr, {}, false));
}

bool videosOn() {
  return PropertiesService::getInstance()->getIntDataForKey("playVedio") != 0;
}

void openMarket(std::function<void()> closed) {
  // The market page is not handed back to its opener.
  static_cast<void>(MallDialog::showMallDialog(MALL_MARKET, nullptr, std::move(closed), false));
}

// Shows the message itself when the draws are closed, so a caller just returns on false.
bool wingmanDrawsOpen() {
  if (DictionaryDao::getInstance()->findIntValue("isWingmanOpen") != 0)
    return true;
  toast(LanguageService::getInstance()->getInternationString("not_open3"));
  return false;
}

bool openTreasure(int tab, std::function<void()> closed) {
  TreasureLayer* treasure = TreasureLayer::createInstance(tab);
  if (!treasure)
    return false;
  // Set before the push, so the callback is in place once the page runs. When no page was made,
  // `closed` is dropped without being called and the caller must undo whatever it was to undo.
  treasure->setCloseCallback(std::move(closed));
  SceneManager::getInstance()->pushScene(treasure);
  return true;
}

}  // namespace quality_up_views
