#include "GameUI/Presenter/AfterGiftScreens.h"

#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "GameUI/Layer/Skin/SkinLayer.h"
#include "GameUI/Layer/Treasure/TreasureLayer.h"
#include "GameUI/Layer/Weapon/WeaponLayer.h"
#include "Service/Game/UiService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstTab = 1;
constexpr int kNoReplace = 0;

// The preparation screen of an after-goto kind (4 to 8 give kinds 1 to 5).
ReadyLayer* preparation(EM_AFTER_GOTO_LAYER screen, int costDiamond) {
  ReadyLayer* ready = ReadyLayer::createInstance(screen - AFTER_GOTO_READY_1 + READYLAYER_STORY);
  if (ready)
    ready->setCostDiamond(costDiamond);
  return ready;
}

engine::Layer* make(EM_AFTER_GOTO_LAYER screen, int costDiamond) {
  switch (screen) {
    case AFTER_GOTO_WEAPON:
      return WeaponLayer::createInstance(kFirstTab, kNoReplace);
    case AFTER_GOTO_SKIN:
      return SkinLayer::createInstance();
    case AFTER_GOTO_TREASURE:
      return TreasureLayer::createInstance(kFirstTab);
    case AFTER_GOTO_READY_1:
    case AFTER_GOTO_READY_2:
    case AFTER_GOTO_READY_3:
    case AFTER_GOTO_READY_4:
    case AFTER_GOTO_READY_5:
      return preparation(screen, costDiamond);
    default:
      return nullptr;
  }
}

}  // namespace

AfterGiftScreens* AfterGiftScreens::getInstance() {
  static AfterGiftScreens* instance = new AfterGiftScreens();
  return instance;
}

engine::Node* AfterGiftScreens::openGiftDialog(const GiftDialogRequest&) {
  // No pack opens, so no pack's close follows: the service forgets the screen and the dialog
  // it was to open or bring back then, lest a later close open them unasked.
  UiService* ui = UiService::getInstance();
  ui->setCloseAndGotoLayer(AFTER_GOTO_NONE);
  ui->setCloseAndShowNode(nullptr);
  return nullptr;
}

engine::Node* AfterGiftScreens::openTryGiftDialog(TriggerGiftBagInfo*, int) {
  return nullptr;
}

void AfterGiftScreens::hideDialog(engine::Node*) {}

void AfterGiftScreens::reenterDialog(engine::Node*) {}

void AfterGiftScreens::openScreen(EM_AFTER_GOTO_LAYER screen, int costDiamond) {
  engine::Layer* layer = make(screen, costDiamond);
  if (!layer) {
    LOG_WARNING("the screen of after-goto kind %d could not be made", static_cast<int>(screen));
    return;
  }
  SceneManager::getInstance()->pushScene(layer);
}
