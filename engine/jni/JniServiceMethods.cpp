/*
 * Holds the bridge's method table as name and signature pairs and expands it, on the first call,
 * into JavaMethod entries that all carry the same class name. Later calls return the same list, so
 * references to it stay valid.
 */
#include "engine/jni/JniServiceMethods.h"

namespace engine {
namespace jni {

const char kJniServiceClass[] = "com/varnok/service/JniService";

const std::vector<JavaMethod>& jniServiceMethods() {
  static const std::vector<JavaMethod> methods = [] {
    // Each signature must use only types that JniSignature::parse understands, or lookups of that
    // method fail before the host is asked. A name may repeat with another signature, as toPay
    // does with one int and with two, so a row is identified by both columns.
    const char* const table[][2] = {
        {"getKey", "(Ljava/lang/String;)V"},
        {"exitGame", "()V"},
        {"bbs", "()V"},
        {"getChannelVersion", "()I"},
        {"moreGame", "()V"},
        {"getLocalLanguage", "()V"},
        {"getLocalCountry", "()V"},
        {"onEvent", "(FLjava/lang/String;I)V"},
        {"onEventNew", "(ILjava/lang/String;)V"},
        {"onEventNewValue", "(IILjava/lang/String;)V"},
        {"onActivity", "(I)V"},
        {"downloadFile", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"customerDial", "()V"},
        {"setPushTag", "(Ljava/lang/String;)V"},
        {"downGameURL", "()V"},
        {"restoreCompletedTransactions", "()V"},
        {"playAd", "()V"},
        {"isTodayVideoOver", "()V"},
        {"isShowKT", "()Z"},
        {"showKT", "()V"},
        {"loginKT", "()V"},
        {"closeKT", "()V"},
        {"showRedemptionView", "()V"},
        {"requestInterstitial", "(Ljava/lang/String;)V"},
        {"showInterstitial", "(Ljava/lang/String;)V"},
        {"onUMPage", "(ZLjava/lang/String;)V"},
        {"getMyDeviceId", "()Ljava/lang/String;"},
        {"share", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"toPay", "(I)V"},
        {"toPay", "(II)V"},
        {"playVideo", "()V"},
        {"reportDScore", "(ILjava/lang/String;Ljava/lang/String;)V"},
        {"globaLeader", "(Ljava/lang/String;II)V"},
    };
    std::vector<JavaMethod> list;
    // The row toPay, (I)V becomes com/varnok/service/JniService.toPay(I)V.
    for (const auto& row : table) list.push_back({kJniServiceClass, row[0], row[1]});
    return list;
  }();
  return methods;
}

}  // namespace jni
}  // namespace engine
