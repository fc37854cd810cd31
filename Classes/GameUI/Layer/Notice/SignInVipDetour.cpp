/*
 * Forwards purchase notifications to analytics between `start` and `stop`. `watching_` makes both
 * calls repeatable, so several holders may stop the same watch.
 */
#include "GameUI/Layer/Notice/SignInVipDetour.h"

#include <string>

#include "Service/Game/JniService.h"
#include "Util/IdNotification.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kPurchaseNotice = "send_event";
constexpr int kNoId = 0;

}  // namespace

SignInVipDetour::~SignInVipDetour() {
  stop();
}

void SignInVipDetour::start() {
  if (watching_)
    return;
  watching_ = true;
  // The lambda captures nothing; `this` serves only as the key by which `stop` removes the
  // observer.
  engine::NotificationCenter::getInstance()->addObserver(
      this,
      [](engine::Ref* object) {
        JniService::onEventOneByOne(kPurchaseEvent, "giftBagId",
                                    std::to_string(IdNotification::idOf(object, kNoId)), "", "");
      },
      kPurchaseNotice, nullptr);
}

void SignInVipDetour::stop() {
  if (!watching_)
    return;
  // A later `start` can watch again.
  watching_ = false;
  engine::NotificationCenter::getInstance()->removeObserver(this, kPurchaseNotice);
}
