/*
 * Carries the game's calls to the app's Java side and takes the language and country answers back.
 * A host call first finds its static method by name and signature, then runs it; without the
 * method it ends there, with a fallback where a value is due. `getLanguage` and `getNation` return
 * nothing themselves: the answers arrive later at the handlers that `registerNatives` installs, so
 * that must run before them. The diamond, stage and purchase events all pass through
 * `onEventDiamond`, told apart by their kind. Switch flags and callbacks are static and shared
 * with the whole game.
 */
#include "Service/Game/JniService.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Dao/DictionaryDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/RankList.h"
#include "Dao/SwitchsDao.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/GameRecoverService.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/JniNatives.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/jni/NativeRegistry.h"

using engine::jni::JniHelper;
using engine::jni::JniMethodInfo;
using engine::jni::JniValue;
using engine::jni::NativeRegistry;

int JniService::payType = -1;
bool JniService::showed = false;
int JniService::channelReorderId = JniService::kNoChannelPurchase;
JniService::Callback JniService::successFc;
JniService::Callback JniService::failFc;
JniService::Callback JniService::successShare;
JniService::Callback JniService::failShare;
JniService::Callback JniService::successVideo;
JniService::Callback JniService::failVideo;
bool JniService::todayVideoOver = false;
bool JniService::isLoadPriceInfo = true;
bool JniService::isUMOn = true;
// Starts off, unlike the other three switches, so `requestAllInterstitial` preloads nothing until
// this is set.
bool JniService::isKTOn = false;
bool JniService::isVidioOn = true;
bool JniService::isStatisticsOn = true;
std::string JniService::myName;
JniService::RankListCallback JniService::revcRankList;
JniService::FlagCallback JniService::reportCallBack;
JniService::FlagCallback JniService::showKTTipFunc;
JniService::Callback JniService::successShowKT;
JniService::Callback JniService::failShowKT;
JniService::Callback JniService::deepLinkFunc;

namespace {

// The interstitial adverts preloaded at start-up, in order.
constexpr const char* kInterstitialPlacements[] = {"main", "weapon", "map"};

// The switch keys, in the order they are tested, and the flag each sets.
struct SwitchKey {
  const char* part;
  bool* flag;
};
const SwitchKey kSwitchKeys[] = {
    {"TarrinSDK_Bex", &JniService::isUMOn},
    {"TarrinSDK_KTPLAY", &JniService::isKTOn},
    {"VideoAd_All", &JniService::isVidioOn},
    {"UmengAnalyticsEvent", &JniService::isStatisticsOn},
};

constexpr const char* kNoDeviceId = "Varnok";
constexpr const char* kNoName = "guest";

// Whether the byte continues a multi-byte UTF-8 character.
[[nodiscard]] bool isContinuationByte(char byte) {
  // Continuation bytes have the top bits 10. In the two-byte character C3 A9, A9 masked with C0
  // gives 80 and matches, while the leading C3 gives C0 and does not.
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string joinEventTexts(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d) {
  // Empty texts keep their commas, so each text keeps its position: "x" followed by three empty
  // texts gives "x,,,".
  return a + "," + b + "," + c + "," + d;
}

// The save key of the language chosen once by the variants 3 and 5.
constexpr const char* kLanguageKey = "language";

[[nodiscard]] bool keepsSavedLanguage() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType == 3 || codeType == 5;
}

// The language saved under "language"; when none is saved (or it holds -1, the mark of none)
// the device's language is saved and answered.
int savedLanguage(int deviceLanguage) {
  // The key is tested first, so that an absent entry is not mistaken for a saved language number.
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (dictionary->hasKey(kLanguageKey)) {
    const int saved = dictionary->findIntValue(kLanguageKey);
    if (saved != -1)
      return saved;
  }
  // A failed save does not hold up the language: the device's is still used for this run.
  if (!dictionary->setValue(deviceLanguage, kLanguageKey, true))
    LOG_NOTE("the device language %d could not be saved", deviceLanguage);
  return deviceLanguage;
}

}  // namespace

JniService* JniService::getInstance() {
  static JniService* instance = new JniService();
  return instance;
}

std::string JniService::hostText(const std::string& text) {
  if (text.size() <= kHostTextLimit)
    return text;
  // `end` is the first byte dropped. If byte 255 continues a two-byte character begun at byte 254,
  // `end` steps back to 254 and bytes 0 to 253 are kept, so the whole character goes.
  std::size_t end = kHostTextLimit;
  // Step back over a character the limit would split: the byte at the limit continues it.
  while (end > 0 && isContinuationByte(text[end])) --end;
  LOG_NOTE("a text for the host was cut from %zu to %zu bytes", text.size(), end);
  return text.substr(0, end);
}

bool JniService::findHostMethod(JniMethodInfo& info, const char* methodName,
                                const char* signature) {
  // The signature has to describe the arguments passed with `info` afterwards; nothing at compile
  // time compares the two.
  return JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, methodName, signature);
}

// ---- Calls to the host ----

void JniService::getKey(const std::string& key) {
  callHost("getKey", "(Ljava/lang/String;)V", key);
}

void JniService::exitGame() {
  // The order matters: saving the minutes needs the databases still open, and the host call comes
  // last because it ends the process.
  RankList::getInstance()->outGame();
  DataBaseService::closeAtExit();
  callHost("exitGame", "()V");
}

void JniService::bbs() {
  callHost("bbs", "()V");
}

int JniService::getChannelVersion() {
  JniMethodInfo info;
  if (!findHostMethod(info, "getChannelVersion", "()I"))
    return -1;
  return JniHelper::callStaticIntMethod(info);
}

void JniService::moreGame() {
  callHost("moreGame", "()V");
}

void JniService::getLanguage() {
  // With the property at 0 no request is made, so no answer follows and the language stays as it
  // is.
  if (PropertiesService::getInstance()->getIntDataForKey("open_language") == 0)
    return;
  callHost("getLocalLanguage", "()V");
}

void JniService::getNation() {
  callHost("getLocalCountry", "()V");
}

void JniService::onActivity(int value) {
  callHost("onActivity", "(I)V", value);
}

void JniService::downloadRes(const std::string& url) {
  callHost("downloadFile", "(Ljava/lang/String;Ljava/lang/String;)V", url,
           engine::FileUtils::getInstance()->getWritablePath());
}

void JniService::customerDial() {
  callHost("customerDial", "()V");
}

void JniService::setPushTag(const std::string& tag) {
  callHost("setPushTag", "(Ljava/lang/String;)V", tag);
}

void JniService::downGameURL() {
  callHost("downGameURL", "()V");
}

void JniService::restoreCompletedTransactions() {
  callHost("restoreCompletedTransactions", "()V");
}

void JniService::playAD() {
  callHost("playAd", "()V");
}

void JniService::queryIsTodayVideoOver() {
  callHost("isTodayVideoOver", "()V");
}

bool JniService::isShowKT() {
  JniMethodInfo info;
  if (!findHostMethod(info, "isShowKT", "()Z"))
    return true;
  return JniHelper::callStaticBooleanMethod(info);
}

void JniService::showKT(const Callback&, const Callback&) {
  callHost("showKT", "()V");
}

void JniService::loginKT(const Callback&, const Callback&) {
  callHost("loginKT", "()V");
}

void JniService::closeKT() {
  callHost("closeKT", "()V");
}

void JniService::showRedemptionView() {
  callHost("showRedemptionView", "()V");
}

void JniService::requestInterstitial(const std::string& placement) {
  callHost("requestInterstitial", "(Ljava/lang/String;)V", hostText(placement));
}

void JniService::showInterstitial(const std::string& placement) {
  if (isGuideService())
    return;
  callHost("showInterstitial", "(Ljava/lang/String;)V", hostText(placement));
}

std::string JniService::getMyDeviceId() {
  std::string id;
  JniMethodInfo info;
  if (findHostMethod(info, "getMyDeviceId", "()Ljava/lang/String;"))
    id = JniHelper::callStaticStringMethod(info);
  // One test covers both cases, since `id` is still empty when the method was not found.
  return id.empty() ? kNoDeviceId : id;
}

void JniService::reportDScore(int score, const std::string& a, const std::string& b,
                              const FlagCallback& callback) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "reportDScore",
                                      "(ILjava/lang/String;Ljava/lang/String;)V")) {
    return;
  }
  // Stored only after the lookup succeeded, so a missing method leaves the earlier callback in
  // place, and before the call, so it is ready when the answer comes.
  reportCallBack = callback;
  JniHelper::callStaticVoidMethod(info, score, a, b);
}

void JniService::reportScore(int score, const std::string& a, const std::string& b) {
  // The null callback is stored as an empty one, so a callback kept from an earlier `reportDScore`
  // is dropped here.
  reportDScore(score, a, b, nullptr);
}

// ---- Analytics ----

void JniService::onEventDiamond(float value, int id, int kind) {
  // The Java method takes a float, a text and a number, hence the id as text:
  // `onEventCross(1003.0f, 12)` arrives as 1003.0, "12", 0.
  callHost("onEvent", "(FLjava/lang/String;I)V", value, std::to_string(id), kind);
}

void JniService::onEventCross(float code, int stageId) {
  onEventDiamond(code, stageId, kKindCross);
}

void JniService::onEventDiamondByBuy(float price, int diamonds) {
  onEventDiamond(price, diamonds, kKindDiamondBuy);
}

void JniService::onEventDiamondByOther(int source, int count) {
  onEventDiamond(static_cast<float>(source), count, kKindDiamondOther);
}

void JniService::onEventDiamondByCost(int reason, int count) {
  onEventDiamond(static_cast<float>(reason), count, kKindDiamondCost);
}

void JniService::onEventRMBCost(float price) {
  onEventDiamond(price, 0, kKindRMBCost);
}

void JniService::onEventOneByOne(int event, const std::string& a, const std::string& b,
                                 const std::string& c, const std::string& d) {
  // The limit applies to the joined text, so an overlong event loses its end first, starting with
  // `d`.
  callHost("onEventNew", "(ILjava/lang/String;)V", event, hostText(joinEventTexts(a, b, c, d)));
}

void JniService::onEventNum(int event, int value, const std::string& a, const std::string& b,
                            const std::string& c, const std::string& d) {
  callHost("onEventNewValue", "(IILjava/lang/String;)V", event, value,
           hostText(joinEventTexts(a, b, c, d)));
}

void JniService::onUMPage(bool entered, const std::string& page) {
  callHost("onUMPage", "(ZLjava/lang/String;)V", entered, hostText(page));
}

// ---- Local operations ----

void JniService::requestAllInterstitial() {
  if (!isKTOn)
    return;
  for (const char* placement : kInterstitialPlacements) requestInterstitial(placement);
}

bool JniService::showBanner() {
  return PlayerService::getInstance()->isBuyDeleteAdvert();
}

bool JniService::showInterstitialAd() {
  return PlayerService::getInstance()->isBuyDeleteAdvert();
}

void JniService::httpUrl(const std::string& requestText) {
  engine::log("bridge: server request %s", requestText.c_str());
}

std::string JniService::getConfigParam(const std::string& name) {
  // `strtol` sets `errno` on overflow but never clears it, so a value left by an earlier call
  // would make a good number look out of range.
  errno = 0;
  char* end = nullptr;
  const long id = std::strtol(name.c_str(), &end, 10);
  // The whole name must be a number: "12" gives 12, while "12a" stops at the "a" and answers "-1".
  // The empty name needs its own test because its `*end` is the terminator too. The `int` bounds
  // matter where `long` is wider than `int`, as the cast below would otherwise change the id.
  if (name.empty() || *end != '\0' || errno != 0 || id < INT_MIN || id > INT_MAX)
    return "-1";
  return SwitchsDao::getInstance()->findOpenListString(static_cast<int>(id));
}

void JniService::umengOnlineConfig(const std::string& key, bool on) {
  // The name may stand anywhere in the key: "x_VideoAd_All" sets `isVidioOn`. The first hit ends
  // the search, so for a key holding two names the table's order decides.
  for (const SwitchKey& switchKey : kSwitchKeys) {
    if (key.find(switchKey.part) != std::string::npos) {
      *switchKey.flag = on;
      return;
    }
  }
}

std::string JniService::getMyName() {
  return myName.empty() ? kNoName : myName;
}

bool JniService::isGuideService() {
  return GuideService::getInstance()->isGuiding(-1, -1);
}

// Changes the playing sound only: `SoundService::mute` and `effectMute` keep their values, unlike
// with the native of the same name in `JniNatives`.
void JniService::setSound(bool on, bool) {
  SoundService* sound = SoundService::getInstance();
  sound->setVolume(on ? 1.0f : 0.0f);
  if (on)
    sound->resumeSound();
  else
    sound->pauseSound();
}

void JniService::netError() {
  MessagePresenter::show(DictionaryDao::getInstance()->findInfoStringValue("NETERROR"));
}

void JniService::checkrestoreCompletedTransactions(int itemId) {
  GameRecoverService::getInstance()->IOSRecoverGrandfather(itemId);
}

// ---- Natives ----

void JniService::registerNatives() {
  // The static's initializer runs on the first call only, so a failed registration is not tried
  // again. Language and country are registered into their own variables and `registerAll` stands
  // first in the `&&`, so that one failure does not skip the others.
  static const bool registered = [] {
    NativeRegistry* natives = NativeRegistry::getInstance();
    const bool language = natives->registerNative(
        "sendLocalLanguage", "(I)V",
        [](const std::vector<JniValue>& arguments) { sendLocalLanguage(arguments[0].asInt()); });
    const bool country = natives->registerNative(
        "sendLocalCountry", "(Ljava/lang/String;)V",
        [](const std::vector<JniValue>& arguments) { sendLocalCountry(arguments[0].asString()); });
    return JniNatives::registerAll() && language && country;
  }();
  (void)registered;
}

void JniService::sendLocalLanguage(int language) {
  // `savedLanguage` may write to the save, so it is called for variants 3 and 5 only. There, with
  // nothing saved, a device language of 2 is stored and used; if the device later reports 4, the
  // game still uses 2. Under another variant the same report gives 4.
  const int chosen = keepsSavedLanguage() ? savedLanguage(language) : language;
  engine::log("bridge: the device language is %d; the game uses %d", language, chosen);
  LanguageService::getInstance()->setLanguage(chosen);
}

void JniService::sendLocalCountry(const std::string& country) {
  LanguageService::getInstance()->setNation(country);
}
