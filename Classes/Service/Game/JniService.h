// The native half of the bridge to the app's Java side: the calls from the game to the static
// methods of the Java class "com/varnok/service/JniService", and the callback slots that the
// bridge's calls fill and its natives use.
//
// Every call looks the method up by name and signature first; when the Java side lacks it the
// call does nothing (the engine's jni helper logs the failed lookup). The answers to the
// start-up questions (language, country, whether today's videos are used up) come back later
// through natives registered with the bridge's registry. The state is class-level and lives for the
// whole process; `getInstance` makes the one instance on first use. GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Dao/ScoreReporter.h"
#include "engine/base/Ref.h"

// Also the score reporter of the rules (`ScoreReporter`), registered at start-up.
class JniService : public engine::Ref, public ScoreReporter {
 public:
  using Callback = std::function<void()>;
  using FlagCallback = std::function<void(bool)>;
  using RankListCallback =
      std::function<void(const std::vector<std::string>& names, const std::string& text)>;

  static JniService* getInstance();

  // Asks the Java side for the device language, only when the property "open_language" is
  // not 0; the answer comes back through the native `sendLocalLanguage`.
  static void getLanguage();
  // Asks for the device country; the answer comes back through `sendLocalCountry`.
  static void getNation();
  // Asks whether today's rewarded videos are used up.
  static void queryIsTodayVideoOver();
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
  // Saves the play minutes (`RankList::outGame`), then asks the Java side to end the app.
  static void exitGame();

  // Analytics. The texts are joined as "a,b,c,d" (at most 255 bytes; a longer text is cut).
  // An event with four texts: Java `onEventNew`.
  static void onEventOneByOne(int event, const std::string& a, const std::string& b,
                              const std::string& c, const std::string& d);
  // An event with a value and four texts: Java `onEventNewValue`.
  static void onEventNum(int event, int value, const std::string& a, const std::string& b,
                         const std::string& c, const std::string& d);
  // Java `onEvent` with the value, the id in decimal and the kind.
  static void onEventDiamond(float value, int id, int kind);
  // Diamonds gained without payment (kind 2) and diamonds spent (kind 3).
  static void onEventDiamondByOther(int source, int count);
  static void onEventDiamondByCost(int reason, int count);

  // Page analytics: Java `onUMPage` with true when a screen enters the scene and false when it
  // leaves; the page name is cut to 255 bytes.
  static void onUMPage(bool entered, const std::string& page);

  // The request for the online switch values. The switches are read from the configuration
  // table (`getConfigParam`), so the request asks the Java side nothing.
  static void requestUmengOnlineConfig();
  // Asks the Java side to preload one interstitial advert (Java `requestInterstitial`); the
  // placement name is cut to 255 bytes.
  static void requestInterstitial(const std::string& placement);
  // While the social service is switched on (`isKTOn`), preloads the interstitial adverts
  // "main", "weapon" and "map", in this order; otherwise nothing.
  static void requestAllInterstitial();

  // The online parameter of that name: the "switchs" text of the `SwitchsInfo` row whose id is
  // the name read as a decimal number; "-1" when there is no such row.
  static std::string getConfigParam(const std::string& name);

  // Submits a score with two texts to the social leaderboard service (Java `reportDScore`);
  // the callback replaces the kept one (`reportCallBack`), which the service's answer is for.
  // Nothing happens when the Java side lacks the method.
  static void reportDScore(int score, const std::string& a, const std::string& b,
                           const FlagCallback& callback);
  // `reportDScore` without a callback.
  void reportScore(int score, const std::string& a, const std::string& b) override;

  // Callback slots: empty at load, filled and used only by the bridge.
  static Callback successFc;
  static Callback failFc;
  static Callback successShare;
  static Callback failShare;
  static Callback successVideo;
  static Callback failVideo;
  static Callback successShowKT;
  static Callback failShowKT;
  static RankListCallback revcRankList;
  static Callback deepLinkFunc;
  static FlagCallback showKTTipFunc;
  static FlagCallback reportCallBack;
  // The player's name in the social leaderboard service; empty at load.
  static std::string myName;
  // The switch of the social leaderboard service; off at load, and nothing in the game turns
  // it on.
  static bool isKTOn;

  // ---- requests whose answers come back through the natives ----
  // The natives (`JniNatives`) run on the GL thread in the frame after the Java side's call and
  // end each request through its result handler. Empty callbacks are allowed where the
  // request is not refused for them; a slot holds at most one callback, and storing a new one
  // drops the old one unrun.

  // The pay type of the purchase in flight, -1 when none is pending.
  static int payType;
  // A purchase is in flight: set by either `toPay` and cleared by its result.
  static bool showed;
  // Today's rewarded videos are used up (set by the Java side).
  static bool todayVideoOver;
  // The store's product list has not been applied in this process yet.
  static bool isLoadPriceInfo;

  // A store purchase (Java `toPay` "(I)V" with the SDK id). Refused, with nothing changed,
  // while a purchase is in flight, for an empty success callback, and when the Java side lacks
  // the method (nothing could ever answer it).
  static void toPay(int sdkId, int payType, const Callback& success, const Callback& fail);
  // The channel form (Java `toPay` "(II)V" with the SDK id and the reorder id); refused while a
  // purchase is in flight and when the Java side lacks the method.
  static void toPay(int sdkId, int payType, int reorderId, const Callback& success,
                    const Callback& fail);
  // A share (Java `share`); the callbacks wait for `shareSuccess` or `shareFail`.
  static void share(int kind, const std::string& a, const std::string& b, const std::string& c,
                    const Callback& success, const Callback& fail);
  // A rewarded video (Java `playVideo`); refused for an empty success callback and while
  // today's videos are used up. Without the Java method the video counts as watched at once.
  static void playVideo(const Callback& success, const Callback& fail);
  // Asks for leaderboard names (Java `globaLeader`); they come back through `leader`.
  static void globaLeader(const std::string& text, int from, int count,
                          const RankListCallback& callback);

  // Result handlers. A purchase result with no purchase pending changes nothing (logged). A
  // success books the pending pay type (`PlayerService::buySuccessFc`) and runs the success
  // callback; a pay type without a `PayInfo` row is ended as a failure instead.
  static void callSuccessFc();
  static void callfailFc();
  static void callSuccessShare();
  // Also resumes the sound.
  static void callFailShare();
  // With a success callback stored: counts the video ("playVideoNum") and grants the 25th,
  // 50th and 80th video's reward, then runs the callback. Always resumes the sound.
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
  // Calls a static Java method without arguments or result, when the Java side has it.
  static void callVoidMethod(const char* methodName);
};
