/*
 * Binds the Java side's method names and signatures to small handlers that unpack the arguments
 * and forward them to the services. `registerAll` first publishes the stored version, then
 * registers the one native that answers its caller, then walks the table of the others. Names
 * already known to the registry are passed over, so a repeated call adds just what is still
 * lacking. The two sound handlers work as a pair: `setSound` writes the switch that `resumeSound`
 * later restores the sound from.
 */
#include "Service/Game/JniNatives.h"

#include <string>
#include <vector>

#include "Service/Game/HostTexts.h"
#include "Service/Game/JniService.h"
#include "Service/Game/NavicatUpdate.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/PublishedSqlVersion.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Net/CommandService.h"
#include "Service/Updata/DownloadResService.h"
#include "engine/base/Log.h"
#include "engine/jni/NativeRegistry.h"

using engine::jni::JniValue;
using engine::jni::NativeRegistry;
using Arguments = std::vector<JniValue>;

namespace {

struct NativeForm {
  const char* name;
  const char* signature;
  NativeRegistry::Handler handler;
  NativeRegistry::Delivery delivery = NativeRegistry::Delivery::EACH;
};

// Merges calls still waiting in the queue: `paySuccess` delivered twice before the frame runs
// `callSuccessFc` once. Entries that leave the delivery out run for each call.
constexpr auto kOnce = NativeRegistry::Delivery::MERGE_PENDING;

void resumeSound() {
  SoundService* sound = SoundService::getInstance();
  // `mute` is true while the sound is switched on, as `setSound` stores `on` in it. Sound the
  // player switched off therefore stays silent and paused here.
  if (SoundService::mute) {
    sound->setVolume(1.0f);
    sound->resumeSound();
  } else {
    sound->setVolume(0.0f);
    sound->pauseSound();
  }
}

void setSound(bool on, bool apply) {
  SoundService* sound = SoundService::getInstance();
  sound->setVolume(on ? 1.0f : 0.0f);
  // Without `apply` the change is temporary: the volume moves but the switches stay. After
  // `setSound(false, false)` with `mute` true, `resumeSound` brings the volume back to 1.
  if (!apply)
    return;
  SoundService::mute = on;
  SoundService::effectMute = on;
  if (on)
    sound->resumeSound();
  else
    sound->pauseSound();
}

// The handlers index their arguments by position without checking how many there are, so an
// entry's signature and its handler must be changed together.
std::vector<NativeForm> natives() {
  return {
      {"paySuccess", "()V", [](const Arguments&) { JniService::callSuccessFc(); }, kOnce},
      {"payFail", "()V", [](const Arguments&) { JniService::callfailFc(); }, kOnce},
      {"shareSuccess", "()V", [](const Arguments&) { JniService::callSuccessShare(); }, kOnce},
      {"shareFail", "()V", [](const Arguments&) { JniService::callFailShare(); }},
      {"videoPlayOver", "(Z)V",
       [](const Arguments& a) {
         if (a[0].asBool())
           JniService::callSuccessVideo();
         else
           JniService::callFailVideo();
       }},
      {"sendTodayVieoOver", "(Z)V",
       [](const Arguments& a) { JniService::todayVideoOver = a[0].asBool(); }},
      {"resumeSound", "()V", [](const Arguments&) { resumeSound(); }},
      {"setSound", "(ZZ)V", [](const Arguments& a) { setSound(a[0].asBool(), a[1].asBool()); }},
      {"setSkuDetails", "(Ljava/lang/String;)V",
       [](const Arguments& a) { JniService::analyzePayInfo(a[0].asString()); }},
      {"receiveReward", "(Ljava/lang/String;)V",
       [](const Arguments& a) { JniService::receiveReward(a[0].asString()); }},
      {"leader", "(Ljava/lang/String;Ljava/lang/String;)V",
       [](const Arguments& a) {
         JniService::leaders(HostTexts::splitNames(a[0].asString()), a[1].asString());
       }},
      {"updateNavicat", "(Ljava/lang/String;I)V",
       // An update that is not applied is logged; the host's call has no answer. The version
       // the host reads back is published again at the next frame.
       [](const Arguments& a) {
         static_cast<void>(NavicatUpdate::apply(a[0].asString(), a[1].asInt()));
       }},
      {"getGoods", "(Ljava/lang/String;)V",
       [](const Arguments& a) { PlayerService::getInstance()->reorder(a[0].asString()); }},
      {"callReportDScore", "(Z)V",
       [](const Arguments& a) { JniService::callReportDScore(a[0].asBool()); }},
      {"isShowKTTip", "(Z)V", [](const Arguments& a) { JniService::isShowKTTip(a[0].asBool()); }},
      {"httpResponseMsg", "(Ljava/lang/String;)V",
       [](const Arguments& a) {
         CommandService::getInstance()->addexecuteCommand(a[0].asString());
       }},
      {"downloadFinished", "(I)V",
       [](const Arguments& a) {
         DownloadResService::getInstance()->downloadFinished(a[0].asInt());
       }},
      {"setPushGift", "(I)V", [](const Arguments& a) { UiService::needShowGiftId = a[0].asInt(); }},
      {"deepLink", "(Ljava/lang/String;)V", [](const Arguments&) {}},
  };
}

}  // namespace

bool JniNatives::registerAll() {
  NativeRegistry* registry = NativeRegistry::getInstance();
  // Published before the native is registered, so that the first `getUMengVersion` call already
  // finds a copy to answer from.
  PublishedSqlVersion::publish();
  PublishedSqlVersion::keepPublished();
  bool registered = registry->hasNative("getUMengVersion") ||
                    registry->registerAnsweringNative(
                        "getUMengVersion", "()I",
                        [](const Arguments&) { return JniValue(PublishedSqlVersion::get()); });
  // `natives()` builds a fresh table for each call, so the handlers can be moved out of it.
  for (NativeForm& form : natives()) {
    if (registry->hasNative(form.name))
      continue;
    // The registration stands left of `&&`, so it runs even after an earlier failure: one refused
    // native makes the answer false but does not keep the later ones out.
    registered = registry->registerNative(form.name, form.signature, std::move(form.handler),
                                          form.delivery) &&
                 registered;
  }
  return registered;
}
