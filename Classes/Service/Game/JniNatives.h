// The natives the Java side calls on the bridge class "com/varnok/service/JniService", with
// their Java signatures, registered with the bridge's registry (`engine::jni::NativeRegistry`).
//
// The Java side calls them on its own threads; the registry queues each call with its
// arguments, and the handlers here run on the GL thread at the start of the next frame, so no
// game work ever runs on a Java thread. The purchase results and the share success run once
// however often they are delivered before they run. `getUMengVersion` alone answers its caller
// at once, on the caller's thread, from the copy the GL thread publishes
// (`PublishedSqlVersion`); it never reads the database there.
//
// What each one does: `paySuccess`, `payFail` end the pending purchase; `shareSuccess`,
// `shareFail` the share; `videoPlayOver` (watched) the video; `sendTodayVieoOver` (over) whether
// today's videos are used up (the language and country answers are `JniService`'s own);
// `resumeSound` and `setSound` (on, also the switches) the sound; `setSkuDetails`, `receiveReward`,
// `leader` (names, extra) carry the host's texts; `updateNavicat` (SQL, version) the save update
// and `getUMengVersion` its stored version (-1 without one); `getGoods` a
// delivered order; `callReportDScore` and `isShowKTTip` answer their callbacks;
// `downloadFinished` (result) reports the resource-pack download (`DownloadResService`);
// `httpResponseMsg` (reply) hands a server reply text to the request layer (`CommandService`);
// `setPushGift` (gift id) stores the id in `UiService::needShowGiftId`; `deepLink` is ignored.
//
// Stateless. `registerAll` on the GL thread.
#pragma once

class JniNatives {
 public:
  // Registers every native here not yet registered; false when one could not be (logged).
  [[nodiscard]] static bool registerAll();
};
