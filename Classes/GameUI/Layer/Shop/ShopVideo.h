// The shop's rewarded video: 20 diamonds a video, at most one every 600 s, while the host has
// videos left today.
//
// The cooldown starts at the press: the press time (local clock, seconds) is what the answer
// writes under "shop_play_time", on success (with the diamonds) and on failure alike. A video
// the platform refuses (`JniService::playVideo` answers false) writes nothing. A press time
// ahead of the clock (the clock was set back) is taken as now, so the wait never exceeds 600 s.
// When an answer has been handled, "shop_video_played" is posted; the shop, when it is still
// open, redraws its button and opens its click guard again.
//
// Stateless apart from the save key. GL thread only.
#pragma once

#include <cstdint>

class ShopVideo {
 public:
  static constexpr int kCooldown = 600;
  static constexpr int kDiamonds = 20;
  static constexpr const char* kPlayedNotification = "shop_video_played";
  static constexpr const char* kPressKey = "shop_play_time";

  enum class Kind { kUsedUp, kCooling, kReady };
  struct State {
    Kind kind = Kind::kReady;
    int secondsLeft = 0;  // of the cooldown, 1 to 600
  };

  // The button's state now.
  static State state();
  // Asks the platform for a video; false when it refused (nothing written, no answer comes).
  [[nodiscard]] static bool play();

 private:
  static std::int64_t now();
  static std::int64_t pressTime();
  static void answer(std::int64_t pressedAt, bool watched);
};
