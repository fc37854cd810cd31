// The native half of the bridge to the app's Java side: the calls from the game to the static
// methods of the Java class "com/varnok/service/JniService", the bridge's local operations
// (switch flags, advert checks, fixed answers) and its class-level state.
//
// Every call looks the method up by name and signature first; when the Java side lacks it the
// call does nothing and answers its fallback (the engine's jni helper logs the failed lookup),
// so the game runs without a host: no purchases, adverts or analytics, `isShowKT` true,
// `getChannelVersion` -1, `getMyDeviceId` "Varnok". Calls are synchronous; what the host
// produces later comes back through the natives registered with the bridge's registry. Texts
// handed to the host are at most 255 bytes: a longer one is cut at the last whole UTF-8
// character within that limit (logged), so the host never receives a broken character.
//
// The state is class-level and lives for the whole process; `getInstance` makes the one
// instance on first use. GL thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Dao/ScoreReporter.h"
#include "engine/base/Ref.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"

// Also the score reporter of the rules (`ScoreReporter`), registered at start-up.
class JniService : public engine::Ref, public ScoreReporter {
 public:
  using Callback = std::function<void()>;
  using FlagCallback = std::function<void(bool)>;
  using RankListCallback =
      std::function<void(const std::vector<std::string>& names, const std::string& text)>;

  // The most bytes of a text handed to the host.
  static constexpr std::size_t kHostTextLimit = 255;

  [[nodiscard]] static JniService* getInstance();

  // ---- Calls to the host, each with its Java method and fallback ----

  // Java `getKey` with the text.
  static void getKey(const std::string& key);
  // Saves the play minutes (`RankList::outGame`), closes the databases (the Java side ends the
  // process, and the next start then finds the save file closed cleanly), then asks the Java
  // side to end the app (Java `exitGame`); the minutes are saved also when the Java side lacks
  // the method.
  static void exitGame();
  static void bbs();
  // The channel version number (Java `getChannelVersion`); -1 without the method.
  static int getChannelVersion();
  static void moreGame();
  // Asks the Java side for the device language (Java `getLocalLanguage`), only when the
  // property "open_language" is not 0; the answer comes back through `sendLocalLanguage`.
  static void getLanguage();
  // Asks for the device country (Java `getLocalCountry`); the answer comes back through
  // `sendLocalCountry`.
  static void getNation();
  // Java `onActivity` with the number.
  static void onActivity(int value);
  // Asks the Java side to download the url into the engine's writable folder (Java
  // `downloadFile` with the url and that folder); the end comes back through
  // `downloadFinished`.
  static void downloadRes(const std::string& url);
  static void customerDial();
  // Java `setPushTag` with the tag.
  static void setPushTag(const std::string& tag);
  static void downGameURL();
  static void restoreCompletedTransactions();
  // Shows an interstitial advert (Java `playAd`).
  static void playAD();
  // Asks whether today's rewarded videos are used up (Java `isTodayVideoOver`); the answer
  // comes back through `sendTodayVieoOver`.
  static void queryIsTodayVideoOver();
  // Whether the social leaderboard service shows (Java `isShowKT`); true without the method.
  [[nodiscard]] static bool isShowKT();
  // Java `showKT` and `loginKT`; the two callbacks are not kept.
  static void showKT(const Callback& success, const Callback& fail);
  static void loginKT(const Callback& success, const Callback& fail);
  static void closeKT();
  static void showRedemptionView();
  // Asks the Java side to preload one interstitial advert (Java `requestInterstitial`).
  static void requestInterstitial(const std::string& placement);
  // Shows one interstitial advert (Java `showInterstitial`); no call at all while a tutorial
  // is loaded (`GuideService::isGuiding(-1, -1)`), even before its first step shows.
  static void showInterstitial(const std::string& placement);
  // The device id (Java `getMyDeviceId`); "Varnok" without the method or for an empty answer.
  static std::string getMyDeviceId();

  // Submits a score with two texts to the social leaderboard service (Java `reportDScore`);
  // the callback replaces the kept one (`reportCallBack`), which the service's answer is for.
  // Nothing happens when the Java side lacks the method.
  static void reportDScore(int score, const std::string& a, const std::string& b,
                           const FlagCallback& callback);
  // `reportDScore` without a callback.
  void reportScore(int score, const std::string& a, const std::string& b) override;

  // ---- Analytics ----

  // The kinds of Java `onEvent`.
  enum EventKind {
    kKindCross = 0,
    kKindDiamondBuy = 1,
    kKindDiamondOther = 2,
    kKindDiamondCost = 3,
    kKindRMBCost = 4
  };
  // The stage codes of `onEventCross`.
  static constexpr float kCrossStarted = 1003.0f;
  static constexpr float kCrossLost = 1004.0f;
  static constexpr float kCrossWon = 1005.0f;

  // Java `onEvent` with the value, the id in decimal and the kind.
  static void onEventDiamond(float value, int id, int kind);
  // A stage started, lost or won (kind 0): the code as value, the stage id as text.
  static void onEventCross(float code, int stageId);
  // Diamonds bought with real money (kind 1): the price as value, the diamonds as text.
  static void onEventDiamondByBuy(float price, int diamonds);
  // Diamonds gained without payment (kind 2) and diamonds spent (kind 3): the source or
  // reason as value, the count as text.
  static void onEventDiamondByOther(int source, int count);
  static void onEventDiamondByCost(int reason, int count);
  // A real-money purchase that gives no diamonds (kind 4, text "0").
  static void onEventRMBCost(float price);
  // An event with four texts joined as "a,b,c,d": Java `onEventNew`.
  static void onEventOneByOne(int event, const std::string& a, const std::string& b,
                              const std::string& c, const std::string& d);
  // An event with a value and four texts joined the same way: Java `onEventNewValue`.
  static void onEventNum(int event, int value, const std::string& a, const std::string& b,
                         const std::string& c, const std::string& d);
  // Page analytics: Java `onUMPage` with true when a screen enters the scene and false when it
  // leaves.
  static void onUMPage(bool entered, const std::string& page);

  // ---- Local operations (no host call) ----

  // While the social service is switched on (`isKTOn`), preloads the interstitial adverts
  // "main", "weapon" and "map", in this order; otherwise nothing.
  static void requestAllInterstitial();
  // Both answer whether the player bought the removal of adverts.
  [[nodiscard]] static bool showBanner();
  [[nodiscard]] static bool showInterstitialAd();
  // These do nothing on this platform. The online switch values are read from the
  // configuration table (`getConfigParam`), so their request asks the Java side nothing.
  static void removeBanner() {}
  static void gotoComment() {}
  static void requestUmengOnlineConfig() {}
  // A server request text for the Java side to carry; the desktop host logs it.
  static void httpUrl(const std::string& requestText);
  static void deepLink(const std::string&) {}
  static void getGoodsPrice(std::map<int, std::string>&, int) {}
  // The price of a goods id is the id itself here.
  static int goodsPrice(int price) { return price; }
  static std::string getVersionCode() { return ""; }
  // The online parameter of that name: the "switchs" text of the `SwitchsInfo` row whose id is
  // the name read as a decimal number; "-1" when there is no such row.
  static std::string getConfigParam(const std::string& name);
  // Sets the switch flag named by the key: the first of "TarrinSDK_Bex" (`isUMOn`),
  // "TarrinSDK_KTPLAY" (`isKTOn`), "VideoAd_All" (`isVidioOn`) and "UmengAnalyticsEvent"
  // (`isStatisticsOn`) that the key contains; any other key changes nothing.
  static void umengOnlineConfig(const std::string& key, bool on);
  [[nodiscard]] static bool getIsKTOn() { return isKTOn; }
  [[nodiscard]] static bool getIsUMOn() { return isUMOn; }
  [[nodiscard]] static bool getIsVidioOn() { return isVidioOn; }
  [[nodiscard]] static bool getIsStatisticsOn() { return isStatisticsOn; }
  static void setMyName(const std::string& name) { myName = name; }
  // The player's name in the social service; "guest" while none is set.
  static std::string getMyName();
  // Whether a tutorial is loaded.
  [[nodiscard]] static bool isGuideService();
  // On: volume 1 and the sound resumed; off: volume 0 and the sound paused. The second flag is
  // not used.
  static void setSound(bool on, bool also);
  // Shows the toast with the configuration text "NETERROR".
  static void netError();
  static void setTodayVideoOver(bool over) { todayVideoOver = over; }
  [[nodiscard]] static bool isTodayVideoOver() { return todayVideoOver; }
  // Hands a restored purchase to `GameRecoverService`.
  static void checkrestoreCompletedTransactions(int itemId);

  // ---- Natives ----

  // Registers the natives that carry the answers (`sendLocalLanguage` "(I)V",
  // `sendLocalCountry` "(Ljava/lang/String;)V") with the bridge's registry, which runs them on
  // the GL thread. Done once, however often it is called; the launch calls it before asking.
  static void registerNatives();
  // The device language: with "code_type" 3 or 5 the language saved under "language" wins, and
  // the device's is saved there when none is saved yet; every other variant uses the device's
  // and saves nothing. Then the language service takes it.
  static void sendLocalLanguage(int language);
  // The device's country or locale text, handed to the language service.
  static void sendLocalCountry(const std::string& country);

  // ---- Class-level state ----

  // The pay type of the purchase in flight; -1 when none is pending.
  static int payType;
  // A purchase is in flight: set by either form of `toPay` and cleared by its result.
  static bool showed;
  // The reorder id of the purchase in flight when the channel form started it, else
  // `kNoChannelPurchase`: its success is booked and granted only when the channel has not
  // delivered its order already (`ChannelPurchases`).
  static constexpr int kNoChannelPurchase = -1;
  static int channelReorderId;
  // Result callbacks of a purchase, a share and a rewarded video; empty at load.
  static Callback successFc;
  static Callback failFc;
  static Callback successShare;
  static Callback failShare;
  static Callback successVideo;
  static Callback failVideo;
  // Today's rewarded videos are used up (told by the host).
  static bool todayVideoOver;
  // The host's product list has not been applied yet.
  static bool isLoadPriceInfo;
  // Switches of the publisher's analytics module, the social leaderboard service, video ads
  // and analytics events; nothing in the game changes them after load.
  static bool isUMOn;
  static bool isKTOn;
  static bool isVidioOn;
  static bool isStatisticsOn;
  // The player's name in the social leaderboard service; empty at load.
  static std::string myName;
  // Receivers of leaderboard names, of a score-report result and of the social service's tip
  // flag; empty at load.
  static RankListCallback revcRankList;
  static FlagCallback reportCallBack;
  static FlagCallback showKTTipFunc;
  // Slots of the social service and of deep links; nothing in the game fills them.
  static Callback successShowKT;
  static Callback failShowKT;
  static Callback deepLinkFunc;

  // ---- requests whose answers come back through the natives ----
  // The natives (`JniNatives`) run on the GL thread in the frame after the Java side's call and
  // end each request through its result handler. Empty callbacks are allowed where the
  // request is not refused for them; a slot holds at most one callback, and storing a new one
  // drops the old one unrun.

  // A store purchase (Java `toPay` "(I)V" with the SDK id). Refused, with nothing changed and
  // neither callback run, while a purchase is in flight, for an empty success callback, and
  // when the Java side lacks the method (nothing could ever answer it); the answer is false
  // then, true once the purchase went to the Java side.
  [[nodiscard]] static bool toPay(int sdkId, int payType, const Callback& success,
                                  const Callback& fail);
  // The channel form (Java `toPay` "(II)V" with the SDK id and the reorder id); refused, as
  // above, while a purchase is in flight and when the Java side lacks the method. The purchase
  // is kept (`ChannelPurchases`) so that its success and its delivered order fulfil it once.
  [[nodiscard]] static bool toPay(int sdkId, int payType, int reorderId, const Callback& success,
                                  const Callback& fail);
  // A share (Java `share`); the callbacks wait for `shareSuccess` or `shareFail`.
  static void share(int kind, const std::string& a, const std::string& b, const std::string& c,
                    const Callback& success, const Callback& fail);
  // A rewarded video (Java `playVideo`); refused for an empty success callback and while
  // today's videos are used up: then neither callback runs and the answer is false. Without the
  // Java method the video counts as watched at once.
  [[nodiscard]] static bool playVideo(const Callback& success, const Callback& fail);
  // Asks for leaderboard names (Java `globaLeader`); they come back through `leader`.
  static void globaLeader(const std::string& text, int from, int count,
                          const RankListCallback& callback);

  // Result handlers. A purchase result with no purchase pending changes nothing (logged). A
  // success books the pending pay type (`PlayerService::buySuccessFc`) and runs the success
  // callback, whose grants are saved at once and whole even during a battle (`OutsideGrant`);
  // a pay type without a `PayInfo` row is ended as a failure instead.
  static void callSuccessFc();
  static void callfailFc();
  static void callSuccessShare();
  // Also resumes the sound.
  static void callFailShare();
  // With a success callback stored: counts the video ("playVideoNum") and grants the 25th,
  // 50th and 80th video's reward (saved at once and together with the count, even during a
  // battle), then runs the callback. Always resumes the sound.
  static void callSuccessVideo();
  static void callFailVideo();
  static void KTDialogClosed();
  static void callSuccessShowKT();
  static void callFailShowKT();

  // The host's texts: the store's product list (applied once per process), rewards granted by
  // the host, leaderboard names handed to `revcRankList`.
  static void analyzePayInfo(const std::string& products);
  static void receiveReward(const std::string& rewards);
  static void leaders(const std::vector<std::string>& names, const std::string& extra);
  // The social service's answers: a score report's result and the tip flag, to the kept
  // callbacks (which stay kept).
  static void callReportDScore(bool ok);
  static void isShowKTTip(bool show);

 private:
  JniService() = default;

  // The text as the host receives it: at most `kHostTextLimit` bytes, cut at a character
  // boundary.
  static std::string hostText(const std::string& text);
  // Looks the method of the bridge class up; false (and logged by the helper) when the Java
  // side lacks it.
  [[nodiscard]] static bool findHostMethod(engine::jni::JniMethodInfo& info, const char* methodName,
                                           const char* signature);
  // Calls a void method of the bridge class with the arguments. When the Java side lacks it
  // nothing is called and the lookup logs it: these calls ask the host for something and
  // expect no answer, so no caller has anything else to do about it.
  template <class... Args>
  static void callHost(const char* methodName, const char* signature, const Args&... args) {
    engine::jni::JniMethodInfo info;
    if (findHostMethod(info, methodName, signature))
      engine::jni::JniHelper::callStaticVoidMethod(info, args...);
  }
};
