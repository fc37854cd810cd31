// The bridge's requests whose answers come back later through the natives, and the result
// handlers that end them.
#include <utility>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "Service/DataBase/Finders/PayInfoFinder.h"
#include "Service/Game/ChannelPurchases.h"
#include "Service/Game/HostTexts.h"
#include "Service/Game/JniService.h"
#include "Service/Game/OutsideGrant.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/SoundService.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniServiceMethods.h"

using engine::jni::JniHelper;
using engine::jni::JniMethodInfo;

namespace {

// The save key counting the videos watched to the end for a reward.
constexpr const char* kVideoCountKey = "playVideoNum";

// A reward for the n-th counted video (n counted from 0 before this one).
struct VideoReward {
  int countBefore;
  int event;
  int goodsId;
  bool show;
  bool onlyWithoutKind;  // skipped while the player owns a wingman of the goods' kind
};

constexpr VideoReward kVideoRewards[] = {
    {24, 231000, 360, true, true},
    {49, 232000, 132, true, false},
    {79, 230000, 1120, false, false},
};

[[nodiscard]] bool findMethod(JniMethodInfo& info, const char* name, const char* signature) {
  return JniHelper::getStaticMethodInfo(info, engine::jni::kJniServiceClass, name, signature);
}

// Runs a copy of what the slot holds, so the callback may replace the slot while it runs.
template <class Slot, class... Arguments>
void runKept(const Slot& slot, const Arguments&... arguments) {
  Slot callback = slot;
  if (callback)
    callback(arguments...);
}

// Empties the slot and runs what it held, so the callback may fill the slot again.
template <class Slot>
void runAndClear(Slot& slot) {
  Slot callback = std::move(slot);
  slot = nullptr;
  if (callback)
    callback();
}

void grantVideoReward(int countBefore) {
  for (const VideoReward& reward : kVideoRewards) {
    if (reward.countBefore != countBefore)
      continue;
    if (reward.onlyWithoutKind && WingmanDao::getInstance()->isOwnThisKindOfWingman(reward.goodsId))
      return;
    JniService::onEventOneByOne(reward.event, "video", "0", "", "");
    GoodsDao::getInstance()->addGoods(reward.goodsId, 1, reward.show);
  }
}

// Counts the video, then grants its reward only when the count was saved. The video is
// watched outside the battle's play: the count and the reward are saved at once and together.
void countVideo() {
  // As for a purchase: a failure is logged and keeps nothing; the host's call has no answer.
  static_cast<void>(OutsideGrant::run("the video count and its reward", [] {
    DictionaryDao* dictionary = DictionaryDao::getInstance();
    const int countBefore = dictionary->findIntValue(kVideoCountKey);
    if (!dictionary->setValue(countBefore + 1, kVideoCountKey, true)) {
      LOG_ERROR("video count %d could not be saved; no video reward", countBefore + 1);
      return;
    }
    grantVideoReward(countBefore);
  }));
}

[[nodiscard]] bool payTypeHasRow(int type) {
  return PayInfoFinder::byPayType(type).found();
}

}  // namespace

bool JniService::toPay(int sdkId, int type, const Callback& success, const Callback& fail) {
  if (!success || showed) {
    LOG_NOTE("purchase of pay type %d refused: %s", type,
             showed ? "another purchase is in flight" : "no success callback");
    return false;
  }
  JniMethodInfo info;
  if (!findMethod(info, "toPay", "(I)V"))
    return false;
  payType = type;
  channelReorderId = kNoChannelPurchase;
  showed = true;
  successFc = success;
  failFc = fail;
  JniHelper::callStaticVoidMethod(info, sdkId);
  return true;
}

bool JniService::toPay(int sdkId, int type, int reorderId, const Callback& success,
                       const Callback& fail) {
  if (showed) {
    LOG_NOTE("purchase of pay type %d refused: another purchase is in flight", type);
    return false;
  }
  JniMethodInfo info;
  if (!findMethod(info, "toPay", "(II)V"))
    return false;
  // Logged when refused: the purchase is then answered as one of no kept purchase.
  static_cast<void>(ChannelPurchases::started(reorderId, type));
  payType = type;
  channelReorderId = reorderId;
  showed = true;
  successFc = success;
  failFc = fail;
  JniHelper::callStaticVoidMethod(info, sdkId, reorderId);
  return true;
}

void JniService::share(int kind, const std::string& a, const std::string& b, const std::string& c,
                       const Callback& success, const Callback& fail) {
  successShare = success;
  failShare = fail;
  JniMethodInfo info;
  if (!findMethod(info, "share", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"))
    return;
  JniHelper::callStaticVoidMethod(info, kind, a, b, c);
}

bool JniService::playVideo(const Callback& success, const Callback& fail) {
  if (!success || todayVideoOver)
    return false;
  successVideo = success;
  failVideo = fail;
  JniMethodInfo info;
  if (!findMethod(info, "playVideo", "()V")) {
    callSuccessVideo();
    return true;
  }
  JniHelper::callStaticVoidMethod(info);
  return true;
}

void JniService::globaLeader(const std::string& text, int from, int count,
                             const RankListCallback& callback) {
  revcRankList = callback;
  JniMethodInfo info;
  if (!findMethod(info, "globaLeader", "(Ljava/lang/String;II)V"))
    return;
  JniHelper::callStaticVoidMethod(info, text, from, count);
}

void JniService::callSuccessFc() {
  if (!showed) {
    LOG_WARNING("pay success with no purchase pending: ignored");
    return;
  }
  const int booked = payType;
  if (!payTypeHasRow(booked)) {
    LOG_WARNING("pay success for pay type %d, which has no PayInfo row: ended as a failure",
                booked);
    callfailFc();
    return;
  }
  Callback success = std::move(successFc);
  successFc = nullptr;
  failFc = nullptr;
  payType = -1;
  showed = false;
  const int channelPurchase = std::exchange(channelReorderId, kNoChannelPurchase);
  if (channelPurchase != kNoChannelPurchase && !ChannelPurchases::takePayment(channelPurchase)) {
    engine::log("the channel purchase %d was delivered already: nothing more is granted",
                channelPurchase);
    return;
  }
  PlayerService::getInstance()->buySuccessFc(booked);
  // The buying screen's callback grants what was bought, at once and whole even in a battle.
  // A grant that is not saved is logged as an error and keeps nothing; the host's purchase
  // callback has no answer to carry it back.
  if (success)
    static_cast<void>(OutsideGrant::run("the goods of the purchase", success));
}

void JniService::callfailFc() {
  if (!showed) {
    LOG_WARNING("pay fail with no purchase pending: ignored");
    return;
  }
  Callback fail = std::move(failFc);
  successFc = nullptr;
  failFc = nullptr;
  payType = -1;
  showed = false;
  if (const int channelPurchase = std::exchange(channelReorderId, kNoChannelPurchase);
      channelPurchase != kNoChannelPurchase)
    ChannelPurchases::forgetFailed(channelPurchase);
  if (fail)
    fail();
}

void JniService::callSuccessShare() {
  failShare = nullptr;
  runAndClear(successShare);
}

void JniService::callFailShare() {
  successShare = nullptr;
  runAndClear(failShare);
  SoundService::getInstance()->resumeSound();
}

void JniService::callSuccessVideo() {
  if (successVideo) {
    countVideo();
    runAndClear(successVideo);
  }
  SoundService::getInstance()->resumeSound();
}

void JniService::callFailVideo() {
  runAndClear(failVideo);
  SoundService::getInstance()->resumeSound();
}

void JniService::KTDialogClosed() {
  successShowKT = nullptr;
  failShowKT = nullptr;
}

void JniService::callSuccessShowKT() {
  engine::log("KT SUCCESS");
  runKept(successShowKT);
}

void JniService::callFailShowKT() {
  runKept(failShowKT);
}

void JniService::analyzePayInfo(const std::string& products) {
  if (!isLoadPriceInfo || products.empty())
    return;
  isLoadPriceInfo = false;
  HostTexts::applyProductList(products);
}

void JniService::receiveReward(const std::string& rewards) {
  HostTexts::grantRewards(rewards);
}

void JniService::leaders(const std::vector<std::string>& names, const std::string& extra) {
  runKept(revcRankList, names, extra);
}

void JniService::callReportDScore(bool ok) {
  runKept(reportCallBack, ok);
}

void JniService::isShowKTTip(bool show) {
  runKept(showKTTipFunc, show);
}
