// The bridge to the other phone platform's host, with the operations of `JniService`. On this
// platform there is no such host: every operation does nothing or answers a fixed value
// (`getUUID` "VarnokIOS", `getConfigParam` "-1", `isShowKT` false, empty names and version).
//
// Singleton derived from the engine's reference counting, made on first use and never
// destroyed; no state. GL thread only.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class OCJniService : public engine::Ref {
 public:
  [[nodiscard]] static OCJniService* getInstance();

  // The fixed answers.
  std::string getUUID() const;
  std::string getConfigParam(const std::string& key) const;
  [[nodiscard]] bool isShowKT() const { return false; }
  std::string getNickName() const { return ""; }
  std::string getVersionCode() const { return ""; }

  // These reach nothing on this platform.
  void initData() {}
  void toPay(int) {}
  void restoreCompletedTransactions() {}
  void share(int, const std::string&, const std::string&, const std::string&) {}
  void onEvent(int) {}
  void onEvent(const std::string&, const std::string&, int) {}
  void setPushTag(const std::string&) {}
  void setPushGift(int) {}
  void customerDial() {}
  void playVideo(int) {}
  void showAndRemoveBrnner(bool, int) {}
  void showInterstitialAd(int) {}
  void onEventNew(int, const std::string&, const std::string&, const std::string&,
                  const std::string&) {}
  void onEventNewValue(int, int, const std::string&, const std::string&, const std::string&,
                       const std::string&) {}
  void evaluate() {}
  void moreGame() {}
  void requestUmengOnlineConfig() {}
  void showKT() {}
  void reportDScore(int, const std::string&, const std::string&) {}
  void globaLeader(const std::string&, int, int) {}
  void closeKT() {}
  void showRedemptionView() {}
  void requestInterstitial(const std::string&) {}
  void showInterstitial(const std::string&) {}
  void goodsPrice(int) {}
  void loginKT() {}

 private:
  OCJniService() = default;
};
