/*
 * Holds a single callback for the whole process.
 */
#include "Service/Game/GameRecoverService.h"

GameRecoverService* GameRecoverService::getInstance() {
  static GameRecoverService* instance = new GameRecoverService();
  return instance;
}

void GameRecoverService::initCallBack(const Callback& callback) {
  // The first callback set stays; another is ignored until `removeCallBack` clears it.
  if (!callback_)
    callback_ = callback;
}

void GameRecoverService::removeCallBack() {
  callback_ = nullptr;
}

void GameRecoverService::IOSRecoverGrandfather(int) {}
