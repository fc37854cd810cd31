#include "Service/Game/JniService.h"

#include "Dao/RankList.h"
#include "Service/DataBase/PropertiesService.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"

using engine::jni::JniHelper;
using engine::jni::JniMethodInfo;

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

void JniService::exitGame() {
  RankList::getInstance()->outGame();
  callVoidMethod("exitGame");
}
