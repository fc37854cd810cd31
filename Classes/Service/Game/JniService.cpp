#include "Service/Game/JniService.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Dao/DictionaryDao.h"
#include "Dao/RankList.h"
#include "Model/Config/SwitchsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/PropertiesService.h"
#include "Service/Game/JniNatives.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"
#include "engine/jni/NativeRegistry.h"

using engine::jni::JniHelper;
using engine::jni::JniMethodInfo;
using engine::jni::JniValue;
using engine::jni::NativeRegistry;

JniService::Callback JniService::successFc;
JniService::Callback JniService::failFc;
JniService::Callback JniService::successShare;
JniService::Callback JniService::failShare;
JniService::Callback JniService::successVideo;
JniService::Callback JniService::failVideo;
JniService::Callback JniService::successShowKT;
JniService::Callback JniService::failShowKT;
JniService::RankListCallback JniService::revcRankList;
JniService::Callback JniService::deepLinkFunc;
JniService::FlagCallback JniService::showKTTipFunc;
JniService::FlagCallback JniService::reportCallBack;
std::string JniService::myName;
bool JniService::isKTOn = false;

namespace {

// The working buffer size of the analytics and advert texts.
constexpr std::size_t kEventTextBuffer = 256;

// The text as a working buffer holds it: at most 255 bytes.
std::string bufferText(const std::string& text) {
  return ConfigFormat::format("%s", kEventTextBuffer, text);
}

// The interstitial adverts preloaded at start-up, in order.
constexpr const char* kInterstitialPlacements[] = {"main", "weapon", "map"};

std::string joinEventTexts(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d) {
  return ConfigFormat::format("%s,%s,%s,%s", kEventTextBuffer, a, b, c, d);
}

// The save key of the language chosen once by the variants 3 and 5.
constexpr const char* kLanguageKey = "language";

bool keepsSavedLanguage() {
  const int codeType = PropertiesService::getInstance()->getIntDataForKey("code_type");
  return codeType == 3 || codeType == 5;
}

// The language saved under "language"; when none is saved (or it holds -1, the mark of none)
// the device's language is saved and answered.
int savedLanguage(int deviceLanguage) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (dictionary->hasKey(kLanguageKey)) {
    const int saved = dictionary->findIntValue(kLanguageKey);
    if (saved != -1)
      return saved;
  }
  if (!dictionary->setValue(deviceLanguage, kLanguageKey, true))
    LOG_NOTE("the device language %d could not be saved", deviceLanguage);
  return deviceLanguage;
}

}  // namespace

JniService* JniService::getInstance() {
  static JniService* instance = new JniService();
  return instance;
}

void JniService::callVoidMethod(const char* methodName) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, methodName, "()V")) {
    return;
  }
  JniHelper::callStaticVoidMethod(info);
}

void JniService::getLanguage() {
  if (PropertiesService::getInstance()->getIntDataForKey("open_language") == 0)
    return;
  callVoidMethod("getLocalLanguage");
}

void JniService::getNation() {
  callVoidMethod("getLocalCountry");
}

void JniService::queryIsTodayVideoOver() {
  callVoidMethod("isTodayVideoOver");
}

void JniService::registerNatives() {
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
  const int chosen = keepsSavedLanguage() ? savedLanguage(language) : language;
  engine::log("bridge: the device language is %d; the game uses %d", language, chosen);
  LanguageService::getInstance()->setLanguage(chosen);
}

void JniService::sendLocalCountry(const std::string& country) {
  LanguageService::getInstance()->setNation(country);
}

void JniService::exitGame() {
  RankList::getInstance()->outGame();
  callVoidMethod("exitGame");
}

void JniService::reportDScore(int score, const std::string& a, const std::string& b,
                              const FlagCallback& callback) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "reportDScore",
                                      "(ILjava/lang/String;Ljava/lang/String;)V")) {
    return;
  }
  reportCallBack = callback;
  JniHelper::callStaticVoidMethod(info, score, a, b);
}

void JniService::reportScore(int score, const std::string& a, const std::string& b) {
  reportDScore(score, a, b, nullptr);
}

void JniService::onEventOneByOne(int event, const std::string& a, const std::string& b,
                                 const std::string& c, const std::string& d) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "onEventNew",
                                      "(ILjava/lang/String;)V")) {
    return;
  }
  JniHelper::callStaticVoidMethod(info, event, joinEventTexts(a, b, c, d));
}

void JniService::onEventNum(int event, int value, const std::string& a, const std::string& b,
                            const std::string& c, const std::string& d) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "onEventNewValue",
                                      "(IILjava/lang/String;)V")) {
    return;
  }
  JniHelper::callStaticVoidMethod(info, event, value, joinEventTexts(a, b, c, d));
}

void JniService::onEventDiamond(float value, int id, int kind) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "onEvent",
                                      "(FLjava/lang/String;I)V")) {
    return;
  }
  JniHelper::callStaticVoidMethod(info, value, std::to_string(id), kind);
}

void JniService::onEventDiamondByOther(int source, int count) {
  onEventDiamond(static_cast<float>(source), count, 2);
}

void JniService::onEventDiamondByCost(int reason, int count) {
  onEventDiamond(static_cast<float>(reason), count, 3);
}

void JniService::onUMPage(bool entered, const std::string& page) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "onUMPage",
                                      "(ZLjava/lang/String;)V")) {
    return;
  }
  JniHelper::callStaticVoidMethod(info, entered, bufferText(page));
}

void JniService::requestUmengOnlineConfig() {}

void JniService::requestInterstitial(const std::string& placement) {
  JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, "requestInterstitial",
                                      "(Ljava/lang/String;)V")) {
    return;
  }
  JniHelper::callStaticVoidMethod(info, bufferText(placement));
}

void JniService::requestAllInterstitial() {
  if (!isKTOn)
    return;
  for (const char* placement : kInterstitialPlacements) requestInterstitial(placement);
}

std::string JniService::getConfigParam(const std::string& name) {
  errno = 0;
  char* end = nullptr;
  const long id = std::strtol(name.c_str(), &end, 10);
  if (name.empty() || *end != '\0' || errno != 0 || id < INT_MIN || id > INT_MAX)
    return "-1";
  auto* row = static_cast<SwitchsInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      SwitchsInfo::CLAZZ, "id", static_cast<int>(id), nullptr, true));
  if (!row || row->getId() == -1)
    return "-1";
  return row->getSwitchs();
}
