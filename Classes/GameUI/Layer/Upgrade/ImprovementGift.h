// The timed gift pack an improvement dialog may offer as it closes: kind 12 with a weapon's
// mark, 13 with a wingman kind (1 or 2), 14 with a skin family. Offered when the timed packs
// are due (`PayInfoDao::isShowTimePackage` 1.0) and the pack's switch is on, then either with
// the property "playVedio" not 0, or while gift packs are offered today (`UiService::IsShowGift`;
// with `limitFirst` the limited pack is switched off first).
//
// Stateless; GL thread only.
#pragma once

class ImprovementGift {
 public:
  static constexpr int kWeaponGift = 12;
  static constexpr int kWingmanGift = 13;
  static constexpr int kSkinGift = 14;

  static void offer(int kind, int id, bool limitFirst);
};
