// The watch the sign-in page keeps while the VIP screen its make-up prompt
// opened is shown: each "send_event" (a diamond pack bought there; the pack's
// id as the notification's id) is reported as analytics event 320001 with
// "giftBagId" and the id. The watch starts when that VIP screen is pushed and
// stops when it closes or the page goes, whichever comes first, so nothing is
// reported outside the detour.
//
// Owned through reference counting: the page and the VIP screen's close
// callback each hold it. GL thread only.
#pragma once

#include "engine/base/Ref.h"

class SignInVipDetour : public engine::Ref {
 public:
  static constexpr int kPurchaseEvent = 320001;

  ~SignInVipDetour() override;

  void start();
  void stop();
  [[nodiscard]] bool isWatching() const { return watching_; }

 private:
  bool watching_ = false;
};
