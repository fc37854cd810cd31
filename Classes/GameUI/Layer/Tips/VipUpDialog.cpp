/*
 * Plays the reward sound as the popup loads, opens the endless mode if the save has not done so
 * yet, and closes the popup when a timeline ends. The end of the timeline arrives through the
 * animation manager's delegate, which onEnter sets and onExit clears, so the manager does not keep
 * pointing at a popup that has left the scene.
 */
#include "GameUI/Layer/Tips/VipUpDialog.h"

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/CCBAnimationManager.h"

void VipUpDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  SoundService::getInstance()->playEffect("gq_rewards", false);
  openEndlessOnce();
}

void VipUpDialog::openEndlessOnce() {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (dictionary->findIntValue(kEndlessKey) != 0)
    return;
  // Stored before anything is announced, so a listener of the notification that reads the key
  // finds it set.
  if (!dictionary->setValue(1, kEndlessKey, true)) {
    LOG_ERROR("the endless mode is not opened: %s is not saved", kEndlessKey);
    return;
  }
  // The toast is optional: without one the notification below is still posted.
  if (PopUpDialog* toast = PopUpDialog::getInstance())
    toast->showMessage(
        LanguageService::getInstance()->getInternationString("OPEN_ENDLESS_SUCCESS"));
  engine::NotificationCenter::getInstance()->postNotification("check_function");
}

void VipUpDialog::onEnter() {
  DialogLayer::onEnter();
  show();
  engine::log("screen: VipUpDialog opened");
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(this);
}

void VipUpDialog::onExit() {
  DialogLayer::onExit();
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->setDelegate(nullptr);
}

void VipUpDialog::completedAnimationSequenceNamed(const char* /*name*/) {
  engine::log("screen: VipUpDialog closes");
  removeSelf();
}
