/*
 * Decides whether the reward video can be watched now, and handles the platform's answer. state
 * compares the saved press time with the clock; play takes the time at the press and hands it to
 * both closures. Both end in answer, which saves that time, grants the diamonds if the video was
 * watched and then posts the notification.
 */
#include "GameUI/Layer/Shop/ShopVideo.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Service/Game/JniService.h"
#include "Service/Game/UiService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

[[nodiscard]] bool writePressTime(std::int64_t seconds) {
  if (DictionaryDao::getInstance()->setValue(seconds, ShopVideo::kPressKey, true))
    return true;
  LOG_ERROR("the video's press time is not saved");
  return false;
}

}  // namespace

ShopVideo::State ShopVideo::state() {
  if (JniService::isTodayVideoOver())
    return {Kind::kUsedUp, 0};
  std::int64_t last = pressTime();
  const std::int64_t current = now();
  if (last > current && writePressTime(current))
    last = current;  // the clock was set back: the cooldown restarts now, never longer
  // While the net time is unknown, an earlier press keeps the button cooling even after 600 s.
  const bool netTimeUnknown = UiService::getInstance()->getNetMillis() == 0;
  if (last != 0 && (netTimeUnknown || current - last < kCooldown)) {
    // Pressed at 1000 and now 1200 leaves 1000 - 1200 + 600 = 400 s. The clamp gives 1 when the
    // wait has run out but the net time is unknown.
    const auto left =
        static_cast<int>(std::clamp<std::int64_t>(last - current + kCooldown, 1, kCooldown));
    return {Kind::kCooling, left};
  }
  return {Kind::kReady, 0};
}

bool ShopVideo::play() {
  const std::int64_t pressedAt = now();
  return JniService::playVideo([pressedAt] { answer(pressedAt, true); },
                               [pressedAt] { answer(pressedAt, false); });
}

void ShopVideo::answer(std::int64_t pressedAt, bool watched) {
  // A press time that is not saved (logged) still leaves a watched video its diamonds.
  static_cast<void>(writePressTime(pressedAt));
  if (watched)
    GoodsDao::getInstance()->addGoods(GoodsDao::kDiamond, kDiamonds, true);
  engine::NotificationCenter::getInstance()->postNotification(kPlayedNotification);
}

std::int64_t ShopVideo::now() {
  return TimeUtil::currentTimeMillis() / 1000;
}

// A missing or non-numeric value parses as 0, which state takes as no earlier press.
std::int64_t ShopVideo::pressTime() {
  return std::strtoll(DictionaryDao::getInstance()->findStringValue(kPressKey).c_str(), nullptr,
                      10);
}
