// The native half of the bridge to the app's Java side: the calls from the game to the static
// methods of the Java class "com/varnok/service/JniService", and the callback slots that the
// bridge's calls fill and its natives use.
//
// Every call looks the method up by name and signature first; when the Java side lacks it the
// call does nothing (the engine's jni helper logs the failed lookup). The answers to the
// start-up questions (language, country, whether today's videos are used up) come back later
// through natives. The state is class-level and lives for the whole process; `getInstance`
// makes the one instance on first use. GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class JniService : public engine::Ref {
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
  // Saves the play minutes (`RankList::outGame`), then asks the Java side to end the app.
  static void exitGame();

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

 private:
  JniService() = default;
  // Calls a static Java method without arguments or result, when the Java side has it.
  static void callVoidMethod(const char* methodName);
};
